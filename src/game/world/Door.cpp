/*
 * Plays a passing pawn's enter or leave animation on the door and tells the pawn when it has
 * ended. PlayAnimation remembers the pawn in PassingPawn, the controller's delegate leads to
 * OnAnimationEnded, and that calls the pawn back, returns the door to idle and forgets the pawn.
 * If the animation cannot be played, the same end handler is called directly. The door also keeps
 * two idle looks, and Unlock switches to the alternate one.
 */
#include "game/world/Door.h"

#include "engine/core/Log.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/world/IItemPlayer.h"
#include "game/animation/StateName.h"
#include "game/world/Pawn.h"

namespace zdr {

using S = ItemAnimationState;

// This list and the one in IsLeaveAnimation decide which pawn callback an ended animation
// triggers. A state found in neither triggers none, so a new character's door states must be added
// to both functions.
bool Door::IsEnterAnimation(ItemAnimationState anim) {
    switch (anim) {
        case S::PrankoDoorBackEnter: case S::PrankoDoorLeftEnter: case S::PrankoDoorRightEnter:
        case S::GrumboldDoorBackEnter: case S::GrumboldDoorLeftEnter: case S::GrumboldDoorRightEnter:
        case S::MotherDoorBackEnter: case S::MotherDoorLeftEnter: case S::MotherDoorRightEnter:
            return true;
        default:
            return false;
    }
}

bool Door::IsLeaveAnimation(ItemAnimationState anim) {
    switch (anim) {
        case S::PrankoDoorBackLeave: case S::PrankoDoorLeftLeave: case S::PrankoDoorRightLeave:
        case S::GrumboldDoorBackLeave: case S::GrumboldDoorLeftLeave: case S::GrumboldDoorRightLeave:
        case S::MotherDoorBackLeave: case S::MotherDoorLeftLeave: case S::MotherDoorRightLeave:
            return true;
        default:
            return false;
    }
}

void Door::Start() {
    Item::Start();
    if (AnimController) {
        // The delegate holds a Ref and tests it on each call, rather than relying on a raw pointer
        // to the door.
        engine::Ref<Door> self(this);
        AnimController->SetSingleAnimationEndedDelegate(
            [self](ItemAnimationState anim) { return self ? self->OnAnimationEnded(anim) : false; });
        ReturnToIdleAnimation();
    }
    // Deactivation comes last, after the delegate is set and the idle animation chosen, so the
    // door is already prepared if it is activated later.
    if (DisableOnStart) gameObject().SetActive(false);
}

void Door::PlayAnimation(ItemAnimationState anim, Pawn* pawn) {
    // Stored before anything plays, because the fallbacks below run OnAnimationEnded within this
    // call and it reads PassingPawn.
    PassingPawn = pawn;
    if (!AnimController) {
        OnAnimationEnded(anim);
        return;
    }
    if (!AnimController->GetAnimation(anim, AnimationType::Single)) {
        // Its end would never come and the pawn would wait in the door for good.
        if (anim != S::NONE)
            engine::Log::Warning(gameObject().path(), ": Door: no single animation ", StateName(anim),
                                 " on its controller; the pawn passes without it");
        OnAnimationEnded(anim);
        return;
    }
    // The controller may still be disabled from the end of an earlier animation, for instance when
    // IgnoreIdleAnimation kept ReturnToIdleAnimation from enabling it again.
    EnableAnimationController();
    AnimController->PlaySingleAnimation(anim);
}

bool Door::OnAnimationEnded(ItemAnimationState anim) {
    // The controller is switched off here and comes back on only through ReturnToIdleAnimation.
    // After a state that is neither enter nor leave it stays off.
    if (AnimController) DisableAnimationController();
    if (IsEnterAnimation(anim)) {
        if (Pawn* p = PassingPawn.get()) p->OnDoorEnterAnimationFinished(this);
        ReturnToIdleAnimation();
    } else if (IsLeaveAnimation(anim)) {
        if (Pawn* p = PassingPawn.get()) p->OnDoorLeaveAnimationFinished(this);
        ReturnToIdleAnimation();
    }
    // Cleared only after the callback, so IsOtherPawnPassing still reports the door as taken to
    // other pawns during the hand-over.
    PassingPawn.reset();
    return false;
}

void Door::ReturnToIdleAnimation() {
    if (!AnimController || IgnoreIdleAnimation) return;
    EnableAnimationController();
    const ItemAnimationState idle = UseAlternateIdleAnimation ? AlternateIdleAnimation : IdleAnimation;
    // With NONE as the chosen idle state the controller is enabled but given nothing new to play.
    if (idle != S::NONE) AnimController->PlayLoopingAnimation(idle);
}

void Door::EnableAnimationController() {
    if (AnimController) AnimController->SetEnabled(true);
}

void Door::DisableAnimationController() {
    if (AnimController) AnimController->SetEnabled(false);
}

void Door::Unlock() {
    if (!Locked) return;
    SetMouseOverNotLocked();
    Locked = false;
    // Set before ReturnToIdleAnimation, which reads it to choose the loop. Nothing in this class
    // sets it back, so the door keeps its alternate look.
    UseAlternateIdleAnimation = true;
    ReturnToIdleAnimation();
}

bool Door::CanPrankoUse(Pawn* pawn) {
    if (!Locked) return Item::CanPrankoUse(pawn);
    // A locked door refuses the use: the pawn is put into a standing loop and the door's
    // description is shown. An unlocked one leaves the decision to Item.
    if (pawn && pawn->AnimController) pawn->AnimController->PlayLoopingAnimation(AnimationState::Stand_Down);
    ShowItemTooltip(DescriptionString);
    if (IItemPlayer* player = IItemPlayer::Of(pawn)) player->ClearTooltip();
    return false;
}

void Door::Reflect(engine::Reflector& r) {
    // The base fields come first. PassingPawn and PassingPawnTransitionZDR2 are not listed, so the
    // reflector never sees which pawn is in the door.
    Item::Reflect(r);
    r.Field("LinkTo", LinkTo);
    r.Field("GrumboldEnterAnimation", GrumboldEnterAnimation);
    r.Field("GrumboldLeaveAnimation", GrumboldLeaveAnimation);
    r.Field("PrankoEnterAnimation", PrankoEnterAnimation);
    r.Field("PrankoLeaveAnimation", PrankoLeaveAnimation);
    r.Field("ZornaEnterAnimation", ZornaEnterAnimation);
    r.Field("ZornaLeaveAnimation", ZornaLeaveAnimation);
    r.Field("MotherEnterAnimation", MotherEnterAnimation);
    r.Field("MotherLeaveAnimation", MotherLeaveAnimation);
    r.Field("IdleAnimation", IdleAnimation);
    r.Field("AlternateIdleAnimation", AlternateIdleAnimation);
    r.Field("IgnoreIdleAnimation", IgnoreIdleAnimation);
    r.Field("ExitDoor", ExitDoor);
    r.Field("ExitAnimation", ExitAnimation);
    r.Field("DeltaExitLocation", DeltaExitLocation);
    r.Field("DeltaMotherExitLocation", DeltaMotherExitLocation);
    r.Field("GrumboldExitLocation", GrumboldExitLocation);
    r.Field("TemporalLock", TemporalLock);
    r.Field("ZDR2Stairs", ZDR2Stairs);
    r.Field("UseAlternateIdleAnimation", UseAlternateIdleAnimation);
    r.Field("DisableOnStart", DisableOnStart);
}

}  // namespace zdr
