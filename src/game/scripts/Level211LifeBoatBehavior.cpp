/*
 * Shows the life boat when Pranko is caught while it is Grumbold's action item, and keeps it
 * shown.
 */
#include "game/scripts/Level211LifeBoatBehavior.h"

#include "game/items/TrickItem.h"
#include "game/scripts/BehaviorTargets.h"

namespace zdr {

void Level211LifeBoatBehavior::OnCaughtPranko() {
    TrickItem* boat = LifeBoat.get();
    if (!boat || BehaviorTargets::GrumboldActionItem() != boat) return;
    boat->PlayItemAnimation(ItemAnimationState::N2TrickItemIdleNormal);
    boat->SetObjectHidden(false);
    CaughtPranko = true;
}

void Level211LifeBoatBehavior::Update() {
    // Repeated at each update because a single show would be undone by the next code that hides
    // the boat.
    if (CaughtPranko && LifeBoat) LifeBoat->SetObjectHidden(false);
}

void Level211LifeBoatBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("LifeBoat", LifeBoat);
    r.Field("CaughtPranko", CaughtPranko);
}

}  // namespace zdr
