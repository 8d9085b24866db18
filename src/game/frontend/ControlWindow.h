#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/frontend/Control.h"

namespace zdr {

// A panel of the menu (settings, level selection, credits): its picture is
// the panel; the back key closes it back to the main menu. The first window
// has no main menu: there the back key asks whether to quit.
class ControlWindow : public Control {
public:
    engine::Ref<engine::GameObject> MainMenu;
    bool CloseWithAnyKey = false;
    bool FirstWindow = false;
    std::string ConfirmString;
    bool ShowLevelData = false;
    bool EscapeAux = false;

    static constexpr const char* kTimeLimitToggle = "MenuToggleTimeLimit";

    void ForceClose();

    void Start() override;
    void LoadLocalizationData() override;
    void DrawText() override {}
    void DrawTexture() override;
    void CheckTextureIndex() override { TextureIndex = 0; }
    void LateUpdate() override;
    // A panel over a running skill game frees the pointer and takes it back as it goes.
    void OnEnable() override;
    void OnDisable() override;
    bool TakesFocus() const override { return false; }  // the panel, not a thing on it
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
