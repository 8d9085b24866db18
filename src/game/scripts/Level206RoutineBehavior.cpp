/*
 * Counts Grumbold's actions at the launch pad in threes and, once a trick has been seen there,
 * clears it on a third one.
 */
#include "game/scripts/Level206RoutineBehavior.h"

#include "game/routine/RoutineAction.h"
#include "game/world/Item.h"

namespace zdr {

void Level206RoutineBehavior::OnStartRoutineAction(RoutineAction* action) {
    Item* pad = LaunchPad.get();
    const bool atPad = action && pad && action->Item.get() == pad;
    if (atPad) ++LaunchCount;
    if (atPad && pad->Tricked) Aux = true;
    // The count does not restart at the trick: one first seen on visit 2 is cleared on visit 3.
    if (Aux && atPad && LaunchCount == 3) {
        Aux = false;
        LaunchCount = 0;
        pad->GotTricked = false;
        pad->SetUnUsed();
    }
    if (LaunchCount == 3) LaunchCount = 0;
}

void Level206RoutineBehavior::Reflect(engine::Reflector& r) {
    RoutineBehavior::Reflect(r);
    r.Field("LaunchPad", LaunchPad);
    r.Field("LaunchCount", LaunchCount);
    r.Field("Aux", Aux);
}

}  // namespace zdr
