#pragma once
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class Component;
}

namespace zdr {

// What Pranko asks of the level's HUD: whether a tap was its own, its
// tooltips and descriptions, the trick cues. The HUD (hud/) implements it
// and registers itself with SetCurrent; without one Pranko plays on.
class IPrankoHud {
public:
    static IPrankoHud* Current();
    // `hud` must also derive from IPrankoHud; none clears it.
    static void SetCurrent(engine::Component* hud);

    // True when the tap of this frame was on the HUD.
    virtual bool CheckClick() = 0;
    virtual void ClearPermanentTooltip() = 0;
    virtual void ShowItemTooltip(const std::string& text, const engine::Vector3& position, bool useLongBubble) = 0;
    // Stops the item description that is shown.
    virtual void ClearDescription() = 0;
    virtual void PlayTrickDone() = 0;
    virtual void PlayPrankoLaugh() = 0;

protected:
    ~IPrankoHud() = default;
};

}  // namespace zdr
