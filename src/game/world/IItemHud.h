#pragma once

#include <string>

#include "engine/core/ServiceSlot.h"
#include "engine/math/Vector3.h"

namespace zdr {

// What the items and Pranko's use rules ask of the HUD: speech bubbles and
// the permanent tooltip. The HUD implements it and registers itself, so the
// items do not depend on the HUD.
class IItemHud : public engine::ServiceSlot<IItemHud> {
public:
    virtual void ShowItemTooltip(const std::string& text, const engine::Vector3& position, bool useLongBubble) = 0;
    virtual void ClearPermanentTooltip() = 0;

protected:
    ~IItemHud() = default;
};

}  // namespace zdr
