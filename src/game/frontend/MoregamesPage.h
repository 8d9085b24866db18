#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/gui/GuiStyle.h"
#include "engine/resources/Texture.h"

namespace zdr {

// The page of our other games, as the more-games service asks for it: the
// other edition with a button that starts it in this one's place, and Back.
class MoregamesPage : public engine::Component {
public:
    engine::TexturePtr PanelTexture;
    engine::TexturePtr ButtonTexture;

    static constexpr const char* kTitleKey = "MOREGAMES_TITLE";
    static constexpr const char* kPlayKey = "MOREGAMES_PLAY";
    static constexpr const char* kBackKey = "MOREGAMES_BACK";
    // Followed by the other edition's number.
    static constexpr const char* kOtherKey = "MOREGAMES_OTHER_";

    void Start() override;
    void OnGUI() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    void Open(std::function<void()> closed);
    void Close();
    bool IsOpen() const { return open_; }
    // 2 in the first edition, 1 in the second.
    static int OtherEdition();

private:
    std::function<void()> closed_;
    bool open_ = false;
    bool presenting_ = false;
};

}  // namespace zdr
