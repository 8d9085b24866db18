/*
 * Moves a pawn one step towards a landing point, with the seconds since the animation's start as
 * the step; a null pawn is ignored.
 */
#include "game/scripts/LedgeLanding.h"

#include "game/scripts/BehaviorTargets.h"
#include "game/world/Pawn.h"

namespace zdr {

void LedgeLanding::Step(Pawn* grumbold, const engine::Vector3& point, double sinceAnimationStart) {
    if (grumbold)
        grumbold->SetPosition(
            BehaviorTargets::MoveToward(grumbold->position(), point, static_cast<float>(sinceAnimationStart)));
}

}  // namespace zdr
