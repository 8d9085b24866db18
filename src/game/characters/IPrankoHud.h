#pragma once
#include "engine/core/ServiceSlot.h"

namespace zdr {

// What Pranko asks of the level's HUD beyond the items' tooltips
// (`IItemHud`): whether a tap was its own, the description. The HUD (hud/)
// implements it and registers itself with SetCurrent; without one Pranko
// plays on. The trick cues come from the referee's events.
class IPrankoHud : public engine::ServiceSlot<IPrankoHud> {
public:
    // True when the tap of this frame was on the HUD.
    virtual bool CheckClick() = 0;
    // Stops the item description that is shown.
    virtual void ClearDescription() = 0;

protected:
    ~IPrankoHud() = default;
};

}  // namespace zdr
