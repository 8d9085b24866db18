/*
 * Flips the sneak choice, which ZDR2Path overrides, and updates his animation mid-walk.
 */
#include "game/characters/Pranko.h"

namespace zdr {

void Pranko::ToggleSneak() {
    MbSneakToggle = !MbSneakToggle;
    Sneaking = SneakFlag = MbSneakToggle && !ZDR2Path;
    if (IsMoving()) UpdateWalkingAnimation();
}

}  // namespace zdr
