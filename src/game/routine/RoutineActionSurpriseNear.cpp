/*
 * Halts the owner at an item, plays the surprise that fits his direction and shifts him by the
 * item's offset. Movement and the alarm are held from the start until OnActionStopped releases
 * both, so a start needs its matching stop. StopAction can add an angry animation before the
 * action finishes.
 */
#include "game/routine/RoutineActionSurpriseNear.h"

#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/routine/RoutineGrumboldCalls.h"

namespace zdr {

RoutineActionSurpriseNear::RoutineActionSurpriseNear() {
    MaximumPawnDistanceToAction = 0.03f;
    MoveThreshold = 0.03f;
}

void RoutineActionSurpriseNear::OnActionStarted(RoutineAction*) {
    Pawn* o = Owner();
    zdr::Item* item = Item.get();
    if (!o) return;
    o->PauseMovement();
    o->PostponeAlarm();
    RoutineGrumboldCalls::StartTrickCamera();
    // Tested after the pause and the postponed alarm; OnActionStopped undoes both without needing
    // an item.
    if (!item) {
        Warn("it has nothing to react to; it ends");
        SetFinished(true);
        return;
    }
    const bool right = o->IsMovingRight();
    const auto& sequence = right ? item->SurpriseSequenceRight : item->SurpriseSequenceLeft;
    // An item without a sequence for this side passes an empty list.
    PlayOwnerSequence(sequence ? *sequence : std::vector<AnimationState>{});
    o->SetPosition(o->position() + item->SurpriseDeltaLocation);
}

void RoutineActionSurpriseNear::StopAction(bool canPostponeStop) {
    Pawn* o = Owner();
    if (canPostponeStop && o && Item && Item->Tricked) {
        o->PlayAngryAnimation(Item.get());
        return;
    }
    SetFinished(true);
}

void RoutineActionSurpriseNear::OnActionStopped(RoutineAction*) {
    Pawn* o = Owner();
    if (!o) return;
    o->ContinueMovement();
    o->ContinueAlarm();
    RoutineGrumboldCalls::CheckPendingAlarm(o, nullptr);
}

}  // namespace zdr
