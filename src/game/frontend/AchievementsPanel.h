#pragma once
#include "engine/core/Component.h"
#include "engine/resources/Texture.h"

namespace zdr {

// The menu's page of achievements: each with its name, what earns it, and
// whether it is earned or how far along it is, as the player's account keeps them.
class AchievementsPanel : public engine::Component {
public:
    engine::TexturePtr PanelTexture;

    static constexpr const char* kTitleKey = "ACH_TITLE";
    static constexpr const char* kDoneKey = "ACH_DONE";
    static constexpr const char* kOffKey = "ACH_OFF";
    static constexpr const char* kBackKey = "ACH_BACK";

    void OnEnable() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
