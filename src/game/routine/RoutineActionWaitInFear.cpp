/*
 * Keeps the owner in place with his alarm postponed while a fear animation loops. What the start
 * holds back, the stop releases, so each start needs its stop or the owner stays paused.
 */
#include "game/routine/RoutineActionWaitInFear.h"

#include "game/animation/PawnAnimationController.h"
#include "game/world/Pawn.h"

namespace zdr {

RoutineActionWaitInFear::RoutineActionWaitInFear() {
    MaximumPawnDistanceToAction = 0.03f;
    MoveThreshold = 0.03f;
}

void RoutineActionWaitInFear::OnActionStarted(RoutineAction*) {
    Pawn* o = Owner();
    if (!o) return;
    o->PauseMovement();
    o->PostponeAlarm();
    // A missing animation only warns; movement and alarm stay held until OnActionStopped.
    if (!PlayOwnerLooping(FearAnimation)) Warn("its fear animation cannot play; he waits standing");
}

void RoutineActionWaitInFear::OnActionStopped(RoutineAction*) {
    Pawn* o = Owner();
    if (!o) return;
    o->ContinueMovement();
    o->ContinueAlarm();
    if (o->AnimController) o->AnimController->SwitchToStandAnimation();
}

void RoutineActionWaitInFear::Reflect(engine::Reflector& r) {
    RoutineAction::Reflect(r);
    r.Field("FearAnimation", FearAnimation);
}

}  // namespace zdr
