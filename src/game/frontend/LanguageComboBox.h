#pragma once
#include <vector>

#include "common/Language.h"
#include "engine/core/Component.h"
#include "engine/gui/GuiStyle.h"
#include "engine/resources/Texture.h"

namespace zdr {

// The flag drop-down of the menus: the current language's flag; pressed,
// the other flags slide down, and a flag picks its language (the game then
// restarts from the menu in that language).
class LanguageComboBox : public engine::Component {
public:
    std::vector<engine::TexturePtr> SelectedFlag;
    std::vector<engine::TexturePtr> UnselectedFlag;
    std::vector<Language> LanguageFlagType;
    float Flag_Scale = 0.5f;
    bool dropedDown = false;
    std::vector<engine::GuiStyle> comboButtons;
    engine::GuiStyle currentFlag;
    float counter = 0;

    // The entry of the current language, 0 when none is.
    int CurrentEntry() const;
    void Select(int entry);

    void Start() override;
    void OnGUI() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
