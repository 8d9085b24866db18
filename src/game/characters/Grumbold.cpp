/*
 * Runs the neighbour from frame to frame: start-up, the delayed launch of his routine, the choice
 * of walking and portal animations, and his passage through doors. Update works in a fixed order:
 * the base pawn step, an alarm held for a changed action, an alert heard while he stood, the decay
 * of the anger meter, then the start countdown. The routine itself lives in ActionManager, which
 * may be null, so it is tested before use. Flags such as FeelSick, InUrgentMove and HasFifi are
 * shared state that decides how he looks while moving.
 */
#include "game/characters/Grumbold.h"

#include <cmath>

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Kid.h"
#include "game/core/IGameInfo.h"
#include "game/core/RefereeEvents.h"
#include "game/characters/Alerter.h"
#include "game/characters/Pranko.h"
#include "game/nav/Zone.h"
#include "game/world/Item.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionGrab.h"
#include "game/routine/RoutineActionHitPranko.h"
#include "game/routine/RoutineActionSurpriseFar.h"
#include "game/routine/RoutineActionSurpriseNear.h"
#include "game/routine/RoutineActionUse.h"
#include "game/routine/RoutineActionUseFixingItem.h"
#include "game/routine/RoutinePawnFields.h"
#include "game/world/Door.h"
#include "game/world/WorldHelpers.h"
#include "game/nav/Path.h"
#include "game/nav/Zone.h"

namespace zdr {

Actor* Grumbold::GetActionManager() { return ActionManager.get(); }

// The edition is the level's, told by its Pranko's paths: the same Pranko the
// referee rates by, whether or not this Grumbold was given one.
bool Grumbold::SecondEdition() const {
    const Pawn* pranko = FindPranko(nullptr);
    if (!pranko) pranko = Pranko.get();
    // With no Pranko at all the answer is false, so the first-edition rules apply.
    return pranko && pranko->IsZDR2Path();
}

// Null without a routine and when no action is active. A dynamic_cast of null gives null, so
// callers may cast the result before testing it.
RoutineAction* Grumbold::ActiveRoutineAction() const {
    return ActionManager ? ActionManager->ActiveAction.get() : nullptr;
}

int Grumbold::RoutineStartIndex() const { return ActionManager ? ActionManager->StartIndex() : 0; }

void Grumbold::StopCurrentAction() {
    if (ActionManager) ActionManager->StopCurrentAction(false);
}

void Grumbold::Start() {
    Pawn::Start();
    // HoldingCake selects the pie-carrying walk, so it is dropped when the game ends.
    if (IGameInfo* game = IGameInfo::Current())
        if (RefereeEvents* events = game->Events()) events->GameEnding.Subscribe(*this, [this] { HoldingCake = false; });
    FinishedEntrance = true;  // only Pranko walks in and greets
    ExitConfirmationShown = true;
    if (AnimController) {
        // The callback reaches him through a Ref and gives up when that comes back empty, instead
        // of relying on a captured this.
        engine::Ref<Grumbold> self(this);
        AnimController->SetLastSequenceElementPlayingDelegate([self] {
            Grumbold* g = self.get();
            if (!g) return false;
            auto* use = dynamic_cast<RoutineActionUse*>(g->ActiveRoutineAction());
            // Only a use with AlertNext set, on an item that is not tricked, makes the next
            // action's item play its alert. The callback returns false either way.
            if (use && use->AlertNext && use->Item && !use->Item->IsTricked() && g->ActionManager)
                if (RoutineActionUse* next = g->ActionManager->GetNextAction(); next && next->Item)
                    next->Item->PlayAlertAnimation();
            return false;
        });
    }
    // An owner set beforehand is kept; only an empty one becomes him.
    if (ActionManager && !ActionManager->Owner) ActionManager->Owner = this;
    if (!ActionManager) engine::Log::Info(gameObject().path(), ": Grumbold: no ActionManager; he keeps no routine");
    // Replaces whatever DelayStart held before Start ran, so the countdown in Update begins at
    // 1.5.
    DelayStart = 1.5f;
    IsSleeping = false;
    // This only switches the decay on. In the first edition a loaded value stays until
    // PlayAngryAnimation switches it off.
    if (SecondEdition()) CanDecreaseAngryMeter = true;
}

void Grumbold::Update() {
    Pawn::Update();
    // Lowering ActionChanged first gives one alarm check per change. Without AlarmNextAction the
    // flag is left as it is.
    if (ActionManager && ActionManager->ActionChanged && ActionManager->AlarmNextAction) {
        ActionManager->ActionChanged = false;
        CheckPendingAlarm(nullptr);
    }
    // HearAlerter sets WasAlerted while he stands, and the run begins once he moves.
    // CheckHiddenItem reads the active action, so it must come before the urgent action is
    // started.
    if (WasAlerted && AnimController && AnimController->IsMoving()) {
        CheckHiddenItem();
        StartSurpriseActionFar(static_cast<bool>(GrumAlerter), nullptr);
        WasAlerted = false;
    }
    // At the default decay of 6, a full meter of 100 takes about 16.7 units of engine time to
    // empty. The floor at zero keeps a long frame from driving it negative.
    if (CanDecreaseAngryMeter && AngryMeter > 0)
        AngryMeter = std::max(0.0f, AngryMeter - AngryMeterDecay * engine::Time::deltaTime);
    if (CanStart && !started_) {
        DelayStart -= engine::Time::deltaTime;
        if (DelayStart <= 0) {
            // Raised before anything is launched, so the countdown fires once. With frames of 0.5,
            // DelayStart goes 1.5, 1.0, 0.5, 0 and he starts on the third.
            started_ = true;
            if (IsTestingAnimation) {
                if (AnimController && TestSequence && !TestSequence->empty())
                    AnimController->PlayTestSequence(TestSequence);
                // A testing Grumbold leaves here, so neither his routine nor the toilet rush
                // begins.
                return;
            }
            if (ActionManager) ActionManager->StartFirstAction();
            if (RushToToiletOnStart) MoveToToilet(false);
        }
    }
}

bool Grumbold::IsUsingItem() {
    return !IsTestingAnimation && dynamic_cast<RoutineActionUse*>(ActiveRoutineAction()) != nullptr;
}

void Grumbold::TryUseItem() {
    Pawn::TryUseItem();
    // The routine's use action runs the use; without a routine he just
    // faces the item, and the use is over once this frame's steps are.
    if (ActionManager) return;
    if (AnimController) AnimController->SwitchToStandAnimation();
    Invoke("UseDone", 0, [this] { UseCompleted = true; });
}

// The current step's target wins over the base pawn's rule and is asked for its location at each
// call, so a target that moves is followed.
void Grumbold::UpdateMoveLocation() {
    if (Step* step = CurrentStep(); step && step->Target) {
        MoveLocation = step->Target->TargetLocation();
        return;
    }
    Pawn::UpdateMoveLocation();
}

void Grumbold::UpdateWalkingAnimation() {
    if (!AnimController) return;
    const engine::Vector3 d = DirectionToMoveLocation();
    WalkingDirection dir;
    // The longer axis decides and a tie goes to the horizontal: (-2, 1) gives Left, (0.5, -3)
    // gives Down, and a zero vector gives Left because 0 > 0 is false.
    if (std::fabs(d.x) >= std::fabs(d.y))
        dir = d.x > 0 ? WalkingDirection::Right : WalkingDirection::Left;
    else
        dir = d.y > 0 ? WalkingDirection::Up : WalkingDirection::Down;
    using S = AnimationState;
    auto pick = [dir](S left, S down, S right, S up) {
        switch (dir) {
            case WalkingDirection::Left: return left;
            case WalkingDirection::Down: return down;
            case WalkingDirection::Right: return right;
            default: return up;
        }
    };
    S anim;
    // The first true flag wins, so a sick Grumbold in an urgent move with the cake shows RunWC.
    // The bowling ball has one animation for all directions, and skates set only Right apart.
    if (FeelSick)
        anim = pick(S::RunWCLeft, S::RunWCDown, S::RunWCRight, S::RunWCUp);
    else if (InUrgentMove)
        anim = pick(S::Run_Left, S::Run_Down, S::Run_Right, S::Run_Up);
    else if (HoldingCake)
        anim = pick(S::WalkPie_Left, S::WalkPie_Down, S::WalkPie_Right, S::WalkPie_Up);
    else if (HasBowlingBall)
        anim = S::WalkBowling;
    else if (HasFifi)
        anim = pick(S::FifiWalkLeft, S::FifiWalkDown, S::FifiWalkRight, S::FifiWalkUp);
    else if (HasSkates)
        anim = pick(S::SkiWalk2, S::SkiWalk2, S::SkiWalk1, S::SkiWalk2);
    else
        anim = pick(S::Walk_Left, S::Walk_Down, S::Walk_Right, S::Walk_Up);
    AnimController->PlayLoopingAnimation(anim, true);
}

// Follows the precedence of the walking animations, but the cake, the bowling ball and the skates
// have no case here and get PortalUpAnimation. Skates do have one on the way down.
AnimationState Grumbold::GetPortalUpAnimation() {
    if (FeelSick) return AnimationState::RunWCUp;
    if (InUrgentMove) return PortalRunUpAnimation;
    if (HasFifi) return AnimationState::FifiWalkUp;
    return PortalUpAnimation;
}

AnimationState Grumbold::GetPortalDownAnimation() {
    if (FeelSick) return AnimationState::RunWCDown;
    if (InUrgentMove) return PortalRunDownAnimation;
    if (HasFifi) return AnimationState::FifiWalkDown;
    if (HasSkates) return AnimationState::SkiWalk2;
    return PortalDownAnimation;
}

void Grumbold::WarpThroughDoor(Door* door) {
    // The alerter is looked up through Zone before the base class takes him through the door, so
    // it is the one in the zone he leaves.
    if (zdr::Alerter* alerter = Zone ? Zone->Alerter.get() : nullptr) alerter->OnGrumboldLeave();
    Pawn::WarpThroughDoor(door);
}

void Grumbold::PlayDoorLeaveAnimation(Door* door) {
    Pawn::PlayDoorLeaveAnimation(door);
    if (door) door->PlayGrumboldLeaveAnimation(this);
}

void Grumbold::PlayDoorEnterAnimation(Door* door) {
    Pawn::PlayDoorEnterAnimation(door);
    if (door) door->PlayGrumboldEnterAnimation(this);
}

void Grumbold::OnDoorEnterAnimationFinished(Door* door) {
    Pawn::OnDoorEnterAnimationFinished(door);
    // Only y is replaced, by the zone's default height; x and z stay. A door with ShouldWalkUp
    // keeps the height he arrived at.
    if (door && !door->ShouldWalkUp) {
        engine::Vector3 p = position();
        p.y = WorldHelpers::GetDefaultZoneY(this);
        SetPosition(p);
    }
}

void Grumbold::Freeze() {
    if (AnimController) AnimController->SwitchToStandAnimation();
    Pawn::Freeze();
}

// Hides him and freezes the routine directly, without passing through Freeze. ScriptUnfreeze is
// the counterpart and resumes his movement before it unfreezes the routine.
void Grumbold::ScriptFreeze() {
    SetHidden(true);
    if (ActionManager) ActionManager->Freeze();
}

void Grumbold::ScriptUnfreeze() {
    SetHidden(false);
    ContinueMovement();
    if (ActionManager) ActionManager->Unfreeze(true);
}

// The base fields go first, then the shared routine fields, then his own. A new field of his that
// the reflector must see needs a line here.
void Grumbold::Reflect(engine::Reflector& r) {
    Pawn::Reflect(r);
    ReflectPawnRoutineFields(r, *this);
    r.Field("ActionManager", ActionManager);
    r.Field("DelayStart", DelayStart);
    r.Field("SurpriseActionFar", SurpriseActionFar);
    r.Field("SurpriseActionNear", SurpriseActionNear);
    r.Field("FallAction", FallAction);
    r.Field("ToiletAction", ToiletAction);
    r.Field("GrabFixingItemAction", GrabFixingItemAction);
    r.Field("UseFixingItemAction", UseFixingItemAction);
    r.Field("AlarmAction", AlarmAction);
    r.Field("HitPrankoAction", HitPrankoAction);
    r.Field("NoticeWhenNearTrickedDistance", NoticeWhenNearTrickedDistance);
    r.Field("Pranko", Pranko);
    r.Field("kid", kid);
    r.Field("PortalRunDownAnimation", PortalRunDownAnimation);
    r.Field("PortalRunUpAnimation", PortalRunUpAnimation);
    r.Field("AngryMeter", AngryMeter);
    r.Field("CanDecreaseAngryMeter", CanDecreaseAngryMeter);
    r.Field("AngryMeterDecay", AngryMeterDecay);
    r.Field("AngryMeterMaximum", AngryMeterMaximum);
    r.Field("IsTestingAnimation", IsTestingAnimation);
    r.Field("TestSequence", TestSequence);
    r.Field("RushToToiletOnStart", RushToToiletOnStart);
    r.Field("IgnorePranko", IgnorePranko);
    r.Field("MediumLaughs", MediumLaughs);
    r.Field("BigLaughs", BigLaughs);
    r.Field("LaughVolume", LaughVolume);
    r.Field("MinDistanceToNearestDoor", MinDistanceToNearestDoor);
    r.Field("AnimalTutorial", AnimalTutorial);
    r.Field("FreakOutAnimations", FreakOutAnimations);
    r.Field("AngryCountTicks", AngryCountTicks);
    r.Field("IsPlayingAngryAnimation", IsPlayingAngryAnimation);
    r.Field("IsPlayingPrankoHit", IsPlayingPrankoHit);
    r.Field("MovingToHitPranko", MovingToHitPranko);
    r.Field("FeelSick", FeelSick);
    r.Field("LastAngerLevel", LastAngerLevel);
    r.Field("AngerReactions", AngerReactions);
    r.Field("PendingAlarm", PendingAlarm);
    r.Field("AlarmPostponed", AlarmPostponed);
}

}  // namespace zdr
