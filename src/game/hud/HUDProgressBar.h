#pragma once
#include "engine/core/Component.h"

namespace zdr {

class ProgressBar;

// The overlay over Grumbold's or Mother's HUD face while a progress bar
// times their sleep: it is uncovered from the bottom up as the sleep runs
// out, and hides while the in-game menu is open.
class HUDProgressBar : public engine::Component {
public:
    engine::Ref<zdr::ProgressBar> ProgressBar;
    bool Visible = true;

    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

private:
    unsigned long long enter_ = 0, exit_ = 0;
};

}  // namespace zdr
