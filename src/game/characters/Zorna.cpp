/*
 * Drives Zorna through a level: a countdown starts her routine, the end of a use animation stops
 * the active action, and a hit on her can hide the hitting target after a delay. The overrides for
 * start, update, item use, stairs, doors and reflection run the Pawn version first and then add
 * her part; the walking animation is chosen here alone. The delayed hit passes its pawn through
 * targetPawn, which has to stay set until the timer fires.
 */
#include "game/characters/Zorna.h"

#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/WalkingSet.h"
#include "game/nav/Step.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineAction.h"
#include "game/routine/RoutinePawnFields.h"
#include "game/world/Door.h"
#include "game/world/Item.h"

namespace zdr {

void Zorna::Start() {
    Pawn::Start();
    FinishedEntrance = true;  // only Pranko walks in and greets
}

void Zorna::Update() {
    Pawn::Update();
    // A delay placed at 0 or below never starts her routine from here.
    if (!CanStart || DelayStart <= 0) return;
    // DelayStart itself is the timer: from 1.5 it loses each frame's time until it is 0 or below.
    // StartFirstAction runs in that one frame, because the guard above returns from then on.
    DelayStart -= engine::Time::deltaTime;
    if (DelayStart <= 0 && ActionManager) ActionManager->StartFirstAction();
}

Actor* Zorna::GetActionManager() { return ActionManager.get(); }

bool Zorna::OnItemAnimationSequenceEnded() {
    if (ActionManager)
        if (RoutineAction* active = ActionManager->ActiveAction.get()) active->StopAction(true);
    return true;
}

void Zorna::InvokeWCBehavior211(Pawn* target) {
    // The timer's callback takes no argument, so the pawn waits in the field; a second call before
    // the timer fires replaces the pawn that gets hidden.
    targetPawn = target;
    Invoke("WCBehavior211", DelayToiletBehavior211, [this] { WCBehavior211(); });
}

bool Zorna::StartDelayedHitReaction(Pawn* target) {
    // With the default delay of 0 nothing is scheduled, and false tells the caller so.
    if (DelayToiletBehavior211 <= 0) return false;
    InvokeWCBehavior211(target);
    return true;
}

PawnAnimationInstance* Zorna::HeldAnimation(ZornaSlot slot) const {
    switch (slot) {
        case ZornaSlot::AuxZorna: return animationAuxZorna;
        case ZornaSlot::WorkoutZorna: return animationWorkoutZorna;
        case ZornaSlot::WaitPicnicZorna: return animationWaitPicnicZorna;
        case ZornaSlot::WorkoutZorna2: return animationWorkoutZorna2;
    }
    return nullptr;
}

void Zorna::HoldAnimation(ZornaSlot slot, PawnAnimationInstance* animation) {
    switch (slot) {
        case ZornaSlot::AuxZorna: animationAuxZorna = animation; break;
        case ZornaSlot::WorkoutZorna: animationWorkoutZorna = animation; break;
        case ZornaSlot::WaitPicnicZorna: animationWaitPicnicZorna = animation; break;
        case ZornaSlot::WorkoutZorna2: animationWorkoutZorna2 = animation; break;
    }
}

void Zorna::WCBehavior211() {
    // Looked up only now, since the pawn or its controller may have gone during the delay.
    Pawn* target = targetPawn.get();
    if (target && target->AnimController) target->AnimController->Hidden = true;
}

void Zorna::TryUseItem() {
    Pawn::TryUseItem();
    // Read after the base call, so this is the step as that call left it. Only x is taken from the
    // item; her y and z stay.
    Step* step = CurrentStep();
    Item* item = step ? step->Target.get() : nullptr;
    if (item && item->SetZornaXOnUse) {
        engine::Vector3 p = position();
        p.x = item->position().x;
        SetPosition(p);
    }
}

void Zorna::AddItemStep(zdr::Path* path, Item* item) { AddItemStepWithDelta(path, item, &Item::DeltaZornaLocation); }

void Zorna::CheckMoveLocationY() {
    Pawn::CheckMoveLocationY();
    AddStairOffset(&Item::DeltaZornaLocation);
}

void Zorna::UpdateWalkingAnimation() {
    // The one-argument play: a running sequence is dropped, the same walk goes on.
    if (AnimController) AnimController->PlayLoopingAnimation(WalkingSet::For(DirectionToMoveLocation(), InUrgentMove));
}

void Zorna::PlayDoorLeaveAnimation(Door* door) {
    Pawn::PlayDoorLeaveAnimation(door);
    if (door) door->PlayZornaLeaveAnimation(this);
}

void Zorna::PlayDoorEnterAnimation(Door* door) {
    Pawn::PlayDoorEnterAnimation(door);
    if (door) door->PlayZornaEnterAnimation(this);
}

void Zorna::Reflect(engine::Reflector& r) {
    Pawn::Reflect(r);
    ReflectPawnRoutineFields(r, *this);
    r.Field("ActionManager", ActionManager);
    r.Field("DelayStart", DelayStart);
    r.Field("DelayToiletBehavior211", DelayToiletBehavior211);
    r.Field("targetPawn", targetPawn);
}

}  // namespace zdr
