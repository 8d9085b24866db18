/*
 * Builds single path legs, each constructor filling the fields its kind of leg needs and leaving
 * the rest at their defaults. Whoever follows the path tells the kinds apart by the flags.
 */
#include "game/world/Step.h"

#include "game/world/Transition.h"
#include "game/world/Zone.h"

namespace zdr {

Step::Step() = default;

Step::Step(const engine::Vector3& location) : TargetLocation(location) {}

// A door that is not a Transition leaves TargetTransition empty; the location and the complex-move
// flag are kept.
Step::Step(const engine::Vector3& location, bool complexMove, Door* door)
    : TargetLocation(location), TargetTransition(dynamic_cast<Transition*>(door)), ComplexMove(complexMove) {}

Step::Step(const engine::Vector3& location, Zone* endZone)
    : TargetLocation(location), EndZone(endZone), TransferToZone(true) {}

Step::Step(const engine::Vector3& location, bool complexMove, Zone* endZone)
    : TargetLocation(location), EndZone(endZone), TransferToZone(true), ComplexMove(complexMove) {}

Step::Step(Door* door) {
    if (!door) return;
    TargetLocation = door->position();
    TargetDoor = door;
    Target = door;
    // For a non-null door exactly one of IsTransition and IsPortal ends up true.
    if (auto* stairs = dynamic_cast<Transition*>(door)) {
        IsTransition = true;
        TargetTransition = stairs;
    } else {
        IsPortal = true;
        IsUp = door->ShouldWalkUp;
    }
}

Step::Step(Item* item) : Step(item, {}) {}

Step::Step(Item* item, const engine::Vector3& delta) {
    if (!item) return;
    TargetLocation = item->TargetLocation() + delta;
    Target = item;
    IsItem = true;
    IsUp = item->ShouldWalkUp;
    ItemOverrideY = item->ComplexMove;
}

}  // namespace zdr
