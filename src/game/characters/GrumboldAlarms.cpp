// Grumbold's alarms, the animals that alert him, and the prepared items he
// notices on his way.
#include "engine/core/Log.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/ActorBehavior.h"
#include "game/characters/Alerter.h"
#include "game/characters/Grumbold.h"
#include "game/world/Item.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionGrab.h"
#include "game/routine/RoutineActionMove.h"
#include "game/routine/RoutineActionSurpriseFar.h"
#include "game/routine/RoutineActionSurpriseNear.h"
#include "game/routine/RoutineActionUse.h"
#include "game/routine/RoutineActionUseFixingItem.h"
#include "game/nav/Zone.h"

namespace zdr {
namespace {

// Older scenes mark a watching animal by its tag alone.
bool IsAlerter(const Item* item) { return dynamic_cast<const Alerter*>(item) || (item && item->CompareTag("Alerter")); }

}  // namespace

// Decides from the active action whether an alarm has to wait; the first matching kind settles it.
// No action means no wait, a near surprise means a wait, and a far surprise or a grab goes by its
// own flag.
bool Grumbold::IsAlarmPostponed() const {
    RoutineAction* a = ActiveRoutineAction();
    if (!a) return false;
    if (dynamic_cast<RoutineActionSurpriseNear*>(a)) return true;
    if (auto* far = dynamic_cast<RoutineActionSurpriseFar*>(a)) return far->PostponeAlarm;
    if (auto* move = dynamic_cast<RoutineActionMove*>(a)) {
        RoutineAction* next = move->NextAction.get();
        // A move answers for the action it leads to. One that names itself as next counts as not
        // postponed, and the question is not passed back to it.
        return next && next != a && next->IsAlarmPostponed();
    }
    if (auto* grab = dynamic_cast<RoutineActionGrab*>(a)) return grab->PostponeAlarm;
    if (auto* use = dynamic_cast<RoutineActionUse*>(a))
        return use->PostponeAlarm || use->PostponeAlarmDuringUseOnly || (use->Item && use->Item->IsTricked());
    return false;
}

// Answers at once or remembers the alarm for CheckPendingAlarm. There is room for one, so a later
// alarm replaces the item of an earlier one still waiting.
void Grumbold::OnAlarmRaised(Item* alarmItem) {
    if (!IsWarping && !IsAlarmPostponed() && !DonePassingToOtherZone) {
        MoveToAlarm(alarmItem, nullptr);
        return;
    }
    PendingAlarmItem = alarmItem;
    PendingAlarm = true;
}

void Grumbold::MoveToAlarm(Item* alarmItem, RoutineAction* nextAction) {
    if (!AlarmAction || !ActionManager) {
        engine::Log::Warning(gameObject().path(), ": Grumbold: no AlarmAction; the alarm goes unanswered");
        return;
    }
    // AlarmAction is reused for every alarm, so its item must be set before the action is started.
    AlarmAction->Item = alarmItem;
    if (alarmItem && alarmItem->Named().UrgentAlarm()) AlarmAction->Urgent = true;
    ActionManager->StartUrgentAction(AlarmAction.get(), nextAction);
}

bool Grumbold::CheckPendingAlarm(RoutineAction* nextAction) {
    if (IsAlarmPostponed() || IsWarping || !PendingAlarm) return false;
    // Lowered before the move starts, so the same alarm is not taken twice. A true result says
    // that a waiting alarm was consumed, even if MoveToAlarm could only log a warning.
    PendingAlarm = false;
    MoveToAlarm(PendingAlarmItem.get(), nextAction);
    return true;
}

// Lifts the hold set by PostponeAlarm, then starts the far surprise put off in the meantime. False
// means that none was waiting.
bool Grumbold::ContinueAlarm() {
    AlarmPostponed = false;
    if (!ShouldStartSurpriseActionFar) return false;
    ShouldStartSurpriseActionFar = false;
    StartSurpriseActionFar(true, nullptr);
    return true;
}

// Looks for an alerter and not for AlarmAction: either the active action's item is one, or the
// item of the action that a move leads to.
bool Grumbold::MovingToAlarm() const {
    RoutineAction* a = ActiveRoutineAction();
    if (!a) return false;
    if (IsAlerter(a->Item.get())) return true;
    auto* move = dynamic_cast<RoutineActionMove*>(a);
    return move && move->NextAction && IsAlerter(move->NextAction->Item.get());
}

// Narrower than MovingToAlarm: the actual action must be the far surprise itself, with an alerter
// as its item.
bool Grumbold::IsRunningToAlerter() const {
    RoutineAction* actual = ActionManager ? ActionManager->ActualAction() : nullptr;
    return actual && actual == SurpriseActionFar.get() && IsAlerter(actual->Item.get());
}

void Grumbold::HearAlerter(Item* alerter, bool triggeredByPranko) {
    if (MovingToAlarm() || !SurpriseActionFar) return;
    // Stored before the checks below, so a run that is put off still knows its alerter when it
    // starts later.
    SurpriseActionFar->Item = alerter;
    RoutineAction* a = ActiveRoutineAction();
    const bool activeItemTricked = a && a->Item && a->Item->Tricked;
    // A tricked active item overrides IsAlarmPostponed, but not warping, a portal move or
    // AlarmPostponed. A run put off here is picked up by ContinueAlarm, CheckSurpriseActionFar or
    // OnChangeZone.
    if (IsWarping || PortalMove || (IsAlarmPostponed() && !activeItemTricked) || AlarmPostponed) {
        ShouldStartSurpriseActionFar = true;
        return;
    }
    // While he stands the alert is only remembered, and only if the item in use allows it; Update
    // then starts the run. AnimalTutorial is the exception: it unfreezes the routine and goes on
    // at once.
    if (!(AnimController && AnimController->IsMoving())) {
        if (a && a->Item && a->Item->Named().AlertsWhileUsed()) {
            WasAlerted = true;
            GrumAlerter = alerter;
        }
        if (!AnimalTutorial) return;
        if (ActionManager) ActionManager->Unfreeze(true);
    }
    CheckHiddenItem();
    StartSurpriseActionFar(triggeredByPranko, nullptr);
}

void Grumbold::StartSurpriseActionFar(bool triggeredByPranko, RoutineAction* nextAction) {
    if (!ActionManager || !SurpriseActionFar) return;
    ActionManager->Unfreeze(!triggeredByPranko);
    ActionManager->StartUrgentAction(SurpriseActionFar.get(), nextAction);
}

// Like ContinueAlarm, but it leaves AlarmPostponed alone and passes on the action that is to
// follow.
bool Grumbold::CheckSurpriseActionFar(RoutineAction* nextAction) {
    if (!ShouldStartSurpriseActionFar) return false;
    ShouldStartSurpriseActionFar = false;
    StartSurpriseActionFar(true, nextAction);
    return true;
}

bool Grumbold::CanCheckSurpriseActionFar() const {
    RoutineAction* a = ActiveRoutineAction();
    // A move is judged by the action it leads to, so walking to a grab or a repair counts as doing
    // it.
    if (auto* move = dynamic_cast<RoutineActionMove*>(a)) a = move->NextAction.get();
    const bool fixing = dynamic_cast<RoutineActionGrab*>(a) || dynamic_cast<RoutineActionUseFixingItem*>(a);
    if (fixing && IsAlarmPostponed()) return false;
    return !Behavior || Behavior->CanCheckSurpriseActionFar();
}

// An alert can cut a use short, so the object hidden for its duration is shown again here.
void Grumbold::CheckHiddenItem() {
    auto* use = dynamic_cast<RoutineActionUse*>(ActiveRoutineAction());
    if (use && use->Item && use->HideObjectDuringUse) use->Item->SetActiveObjectHidden(false);
}

bool Grumbold::OnChangeZone() {
    // OldZone makes this run once per change. The first reason that applies wins: a tricked item
    // noticed on entering, then a far surprise put off earlier, then a waiting alarm.
    if (Zone.get() == OldZone.get()) return false;
    OldZone = Zone;
    if (zdr::Zone* z = Zone.get()) {
        for (const auto& item : z->NoticeOnEnterItems)
            if (item && item->Tricked && item->Named().NoticedOnEnter()) {
                RunToTrickedItem(item.get());
                return true;
            }
    }
    if (CanCheckSurpriseActionFar() && ShouldStartSurpriseActionFar) {
        ShouldStartSurpriseActionFar = false;
        StartSurpriseActionFar(true, nullptr);
        return true;
    }
    if (CheckPendingAlarm(nullptr)) return true;
    if (IsRunningToAlerter())
        if (zdr::Alerter* alerter = Zone ? Zone->Alerter.get() : nullptr;
            alerter && alerter == ActionManager->ActualAction()->Item.get())
            alerter->OnGrumboldEnter();
    return false;
}

// Parks the item in SurpriseActionFar and plays a surprise first. ShouldStartUrgentAction makes
// OnSingleAnimationEnded begin the run when that animation is over.
void Grumbold::RunToTrickedItem(Item* item) {
    if (!SurpriseActionFar || !item) return;
    SurpriseActionFar->Item = item;
    ShouldStartUrgentAction = true;
    // Read before PauseMovement, while he is still on the move.
    const bool movingRight = IsMovingRight();
    PauseMovement();
    if (AnimController) AnimController->PlaySingleAnimation(movingRight ? item->SurpriseFarLeft : item->SurpriseFarRight);
    // No surprise to play: he runs at once rather than waiting for its end.
    if (!AnimController || !AnimController->IsPlayingSingleAnimation()) OnSingleAnimationEnded(AnimationState{});
}

bool Grumbold::OnSingleAnimationEnded(AnimationState anim) {
    // The flag tells the end of the surprise from that of other single animations, which go to the
    // base class.
    if (!ShouldStartUrgentAction) return Pawn::OnSingleAnimationEnded(anim);
    ShouldStartUrgentAction = false;
    ContinueMovement();
    AdvanceToUrgentMove = true;
    if (ActionManager && SurpriseActionFar) ActionManager->StartUrgentAction(SurpriseActionFar.get(), nullptr);
    return true;
}

void Grumbold::UpdateWalking() {
    zdr::Zone* z = Zone.get();
    if (!z || !ActionManager) return;
    for (const auto& item : z->NoticeWhenNearItems) {
        // The comparison is strict: at the default 0.03 a distance of 0.02 triggers and exactly
        // 0.03 does not.
        if (!item || !item->Tricked || !(item->GetDistanceToPawn(this) < NoticeWhenNearTrickedDistance)) continue;
        RoutineActionSurpriseNear* action = item->CauseSlip ? FallAction.get() : SurpriseActionNear.get();
        // An action already running is not restarted on each call while he stays near; the search
        // goes on to the next item.
        if (!action || ActiveRoutineAction() == action) continue;
        action->Item = item;
        ActionManager->StartUrgentAction(action, nullptr);
        return;
    }
}

}  // namespace zdr
