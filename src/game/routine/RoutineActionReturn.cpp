/*
 * Plays the owner's ReturnSequence with a callback that shows the item again, clears the owner's
 * fixing item and finishes the action. With an empty sequence the callback is run directly.
 */
#include "game/routine/RoutineActionReturn.h"

#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/routine/RoutineGrumboldCalls.h"

namespace zdr {

RoutineActionReturn::RoutineActionReturn() {
    MaximumPawnDistanceToAction = 0.03f;
    MoveThreshold = 0.03f;
}

void RoutineActionReturn::OnActionStarted(RoutineAction*) {
    // The callback may run after this method has returned, so it holds a Ref and tests it.
    engine::Ref<RoutineActionReturn> self(this);
    auto returned = [self]() {
        RoutineActionReturn* ret = self.get();
        if (!ret) return false;
        if (ret->Item) ret->Item->SetActiveObjectHidden(false);
        RoutineGrumboldCalls::SetFixingItem(ret->Owner(), nullptr);
        ret->SetFinished(true);
        return false;
    };
    if (ReturnSequence.empty()) {
        returned();
        return;
    }
    PlayOwnerSequence(ReturnSequence, returned);
}

void RoutineActionReturn::Reflect(engine::Reflector& r) {
    RoutineAction::Reflect(r);
    r.Field("ReturnSequence", ReturnSequence);
}

}  // namespace zdr
