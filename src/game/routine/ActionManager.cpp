/*
 * Steps an index through a list of use actions and drives the active one from Update: walk to it,
 * start it, update it, advance when it is finished. StartAction is the gate: if the owner is not
 * at the action's place, the move action becomes ActiveAction and keeps the target in NextAction,
 * and Update starts that target once the walk is done. AdvanceToNextAction goes on at once, after
 * a wait, or not at all when the action freezes the routine. Frozen holds back both starts and
 * updates. Awake has to come first, as it fills the list and links the actions to this manager.
 */
#include "game/routine/ActionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/routine/RoutineBehavior.h"
#include "game/world/Item.h"
#include "game/routine/RoutineActionHitPawn.h"
#include "game/routine/RoutineActionMove.h"
#include "game/routine/RoutineActionUse.h"
#include "game/routine/RoutineItemCalls.h"

namespace zdr {

// A walk that is no longer Active is returned itself, not its target.
RoutineAction* ActionManager::ActualAction() const {
    RoutineAction* a = ActiveAction.get();
    if (a && a == MoveAction.get() && MoveAction->Active) return MoveAction->NextAction.get();
    return a;
}

RoutineActionUse* ActionManager::ActionAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Actions.size())) return nullptr;
    return Actions[static_cast<std::size_t>(index)].get();
}

Item* ActionManager::ItemOfAction(int index) const {
    RoutineActionUse* a = ActionAt(index);
    return a ? a->Item.get() : nullptr;
}

// Unlike CurrentActionItem this does not leave out the walk: while walking it gives the item set
// on the move action itself, if there is one.
Actor* ActionManager::ActiveActionItem() const { return ActiveAction ? ActiveAction->Item.get() : nullptr; }

Item* ActionManager::CurrentActionItem() const {
    if (!ActiveAction || ActiveAction.get() == MoveAction.get()) return nullptr;
    return ActiveAction->Item.get();
}

bool ActionManager::OwnerIsGrumbold() const { return Owner && Owner->Role() == PawnRole::Grumbold; }
bool ActionManager::OwnerIsMother() const { return Owner && Owner->Role() == PawnRole::Mother; }
bool ActionManager::OwnerIsZorna() const { return Owner && Owner->Role() == PawnRole::Zorna; }

void ActionManager::Awake() {
    // Components of the Routine object are taken only when the list is empty, so a listed routine
    // wins over them.
    if (Actions.empty() && Routine)
        for (RoutineActionUse* a : Routine->GetComponents<RoutineActionUse>()) Actions.emplace_back(a);
    // Listed actions that are gone (a deleted object) would be holes in the loop.
    std::erase_if(Actions, [](const engine::Ref<RoutineActionUse>& a) { return !a; });
    EnsureMoveAction();
    for (auto& a : Actions) a->ActionManager = this;
}

void ActionManager::EnsureMoveAction() {
    if (MoveAction) return;
    MoveAction = gameObject().AddComponent<RoutineActionMove>();
    MoveAction->ActionManager = this;
}

void ActionManager::OnDestroy() {
    if (MoveAction) MoveAction->NextAction.reset();
}

// The index is set even when Frozen or empty, so a later Unfreeze with `startNext` begins from the
// start index.
void ActionManager::StartFirstAction() {
    ActiveActionIndex = ActionStartIndex;
    if (!Actions.empty() && !Frozen) StartNextAction();
}

// With 4 actions, index 2 becomes 3, and 3 runs past the end and goes to the loop index.
// LoopFromStartIndex wins when both loop flags are set. The loop index is not checked here;
// KeepIndexInRoutine does that before a start.
void ActionManager::AdvanceActionIndex(int& index) const {
    ++index;
    if (index < static_cast<int>(Actions.size())) return;
    if (LoopFromStartIndex)
        index = ActionStartIndex;
    else if (LoopFromSelectedIndex)
        index = ActionSelectedIndex;
    else
        index = 0;
}

// Steps back with a wrap: with 5 actions, 3 gives 2 and 0 gives 4. An empty routine gives -1.
int ActionManager::GetLastActiveIndex(int index) const {
    const int last = index - 1;
    return last < 0 ? static_cast<int>(Actions.size()) - 1 : last;
}

RoutineActionUse* ActionManager::GetNextAction() const {
    int i = ActiveActionIndex;
    AdvanceActionIndex(i);
    return ActionAt(i);
}

// With 5 actions, an index of 7 and a start index of 2, the routine goes on at 2; a start index of
// 9 would be outside too, so it goes on at 0.
bool ActionManager::KeepIndexInRoutine() {
    const int n = static_cast<int>(Actions.size());
    if (n == 0) return false;
    if (ActiveActionIndex >= 0 && ActiveActionIndex < n) return true;
    const int wrong = ActiveActionIndex;
    int target = LoopFromStartIndex ? ActionStartIndex : LoopFromSelectedIndex ? ActionSelectedIndex : 0;
    if (target < 0 || target >= n) target = 0;
    engine::Log::Warning(gameObject().path(), ": ActionManager: routine index ", wrong, " is outside its ", n,
                         " actions; it goes on at ", target);
    ActiveActionIndex = target;
    return true;
}

void ActionManager::StartNextAction() {
    if (!KeepIndexInRoutine()) return;
    ApplyStartRules();
    // Checked a second time because the start rules may have moved the index.
    if (!KeepIndexInRoutine()) return;
    // Tested after the rules, so a frozen routine still has its index corrected but starts
    // nothing.
    if (Frozen) return;
    ActionChanged = true;
    StartAction(ActionAt(ActiveActionIndex));
}

void ActionManager::StartAction(RoutineAction* action) {
    if (!action || Frozen) return;
    // MoveToAction comes back here with the move action, which must count as at its location, or
    // the two would call each other without end. SameZone skips the walk altogether.
    if (!action->IsAtActionLocation(Owner.get()) && !SameZone) {
        MoveToAction(action);
        return;
    }
    // The former action is stopped before ActiveAction changes. Active is cleared first, so a walk
    // that is itself the active action is not stopped again by the next block.
    if (RoutineAction* active = ActiveAction.get(); active && active->Active) {
        active->Active = false;
        active->OnActionStopped(action);
    }
    if (MoveAction && MoveAction->Active) {
        MoveAction->Active = false;
        MoveAction->OnActionStopped(nullptr);
    }
    // The behaviour is told while ActiveAction still names the former action.
    if (Owner && Owner->RoutineBehavior) Owner->RoutineBehavior->OnStartRoutineAction(action);
    ActiveAction = action;
    // Actions come round again in the loop, so what the last run left is reset before
    // OnActionStarted.
    action->ForceFinished = false;
    action->Active = true;
    action->TimeLeft = action->Duration;
    action->ActionManager = this;
    action->OnActionStarted(action);
}

void ActionManager::MoveToAction(RoutineAction* action) {
    if (!action) return;
    EnsureMoveAction();
    if (Owner && Owner->RoutineBehavior) Owner->RoutineBehavior->OnMoveToRoutineAction(action);
    // Set before the walk starts, since ActualAction and Update read the target from here.
    MoveAction->NextAction = action;
    if (action->Item) RoutineItemCalls::LoadGrumboldAnimations(action->Item.get());
    StartAction(MoveAction.get());
}

void ActionManager::StopCurrentAction(bool canPostponeStop) {
    if (ActiveAction) ActiveAction->StopAction(canPostponeStop);
}

void ActionManager::RunToHitPawn(Pawn* target) {
    RoutineActionHitPawn* hit = Owner ? Owner->HitPawnAction.get() : nullptr;
    if (!hit) {
        engine::Log::Warning(gameObject().path(), ": ActionManager: its pawn has no HitPawnAction; nobody is hit");
        return;
    }
    // The target goes in before the urgent start, which may already need it.
    hit->Target = target;
    StartUrgentAction(hit, nullptr);
}

void ActionManager::RestartCurrentAction() { StartAction(ActiveAction.get()); }

// ActiveAction is kept, so if it does not count as finished, the next Update starts it again or
// walks back to it. StopCurrentAction instead leaves the stop to the action, which can postpone
// it.
void ActionManager::StopAction(RoutineAction* nextAction) {
    if (!ActiveAction) return;
    ActiveAction->Active = false;
    ActiveAction->OnActionStopped(nextAction);
}

void ActionManager::AbortActiveMutex() {
    if (ActiveAction) ActiveAction->AbortActiveMutex();
}

void ActionManager::Update() {
    if (Frozen || !ActiveAction) return;
    LetZornaGoFromHerWait();
    RoutineActionMove* move = MoveAction.get();
    // A walk takes the whole update. It ends early when the move action reports the same zone:
    // SameZone is set first so that StartAction accepts the target without arrival. A normal
    // arrival clears the flag.
    if (move && move->Active) {
        if (move->SameZone() && !SameZone) {
            SameZone = true;
            StartAction(move->NextAction.get());
        } else if (!move->Finished()) {
            move->UpdateAction();
        } else {
            SameZone = false;
            StartAction(move->NextAction.get());
        }
        return;
    }
    RoutineAction* active = ActiveAction.get();
    // A finished action is asked first, whether or not it is still Active. One that is neither
    // finished nor Active was stopped midway and is started again, after a walk if the owner has
    // moved off.
    if (active->Finished()) {
        if (!SameZone)
            AdvanceToNextAction();
        else
            UpdateSameZoneAction();
    } else if (active->Active) {
        active->UpdateAction();
    } else if (!active->IsAtActionLocation(Owner.get())) {
        MoveToAction(active);
    } else {
        StartAction(active);
    }
}

// Runs on each update while SameZone holds and the active action is finished. The two flags make
// the walk to the item and the surprise sequence happen once each; nothing here resets them.
void ActionManager::UpdateSameZoneAction() {
    RoutineAction* active = ActiveAction.get();
    Item* item = active ? active->Item.get() : nullptr;
    Pawn* owner = Owner.get();
    if (!item || !owner) {
        SameZone = false;
        return;
    }
    if (!MovementToGoalDone) {
        owner->ContinueMovement();
        owner->MoveToGoal(item, item->Zone.get(), item->TargetLocation(), false);
        owner->MovingDown = false;
        MovementToGoalDone = true;
    }
    GrumboldPositionToDog = std::abs(item->TargetLocation().x - owner->position().x);
    // Only the distance along x counts: an item at 3.00 and an owner at 2.97 are 0.03 apart, which
    // is close enough.
    if (GrumboldPositionToDog < 0.05f && !AngryAnimationStarted) {
        active->Active = false;
        active->OnActionStopped(MoveAction ? MoveAction->NextAction.get() : nullptr);
        RoutineItemCalls::PlaySurpriseSequenceLeft(item, owner);
        AngryAnimationStarted = true;
    }
}

void ActionManager::AdvanceToNextAction() {
    Walk = false;
    if (Frozen) return;
    RoutineAction* a = ActiveAction.get();
    if (!a) return;
    if (!a->KeepAnimationsInMemory && a->Item) RoutineItemCalls::UnloadGrumboldAnimations(a->Item.get());
    // An urgent action normally ends through StopUrgentAction. With ContinueToNextAfterFinished it
    // is only forgotten, and the routine advances as after any other action.
    if (a == UrgentAction.get() || a->Urgent) {
        if (!a->ContinueToNextAfterFinished) {
            StopUrgentAction();
            return;
        }
        UrgentAction.reset();
    }
    // The index stays on the finished action, so Unfreeze has to be told to advance if that action
    // should not run again.
    if (a->FreezeAfterCompletion) {
        FreezeNeighbour = true;
        Frozen = true;
    } else if (a->frozenDuration == 0) {
        AdvanceActionIndex(ActiveActionIndex);
        StartNextAction();
        Walk = false;
        // StartNextAction may have replaced the active action, so the wait below is judged by the
        // new one.
        a = ActiveAction.get();
        if (!a) return;
    }
    // Update comes here each frame while the action stays finished; IsInvoking keeps those calls
    // from queuing the wait again. A duration of 3 advances the routine once, 3 seconds later.
    if (a->frozenDuration > 0 && !Walk && !IsInvoking("FreezeWithDuration"))
        Invoke("FreezeWithDuration", a->frozenDuration, [this] { FreezeWithDuration(); });
}

// Walk marks that the advance has been made and blocks another until AdvanceToNextAction clears
// it.
void ActionManager::FreezeWithDuration() {
    if (Walk) return;
    AdvanceActionIndex(ActiveActionIndex);
    StartNextAction();
    Walk = true;
}

void ActionManager::Unfreeze(bool startNext, bool advanceAction, int actionIndexAfterForceAdvanceAction) {
    Frozen = false;
    // The value 1 sends the index to 0 before the optional advance, so with two or more actions
    // the routine goes on at 1 with `advanceAction` and at 0 without.
    if (actionIndexAfterForceAdvanceAction == 1) ActiveActionIndex = 0;
    if (advanceAction) AdvanceActionIndex(ActiveActionIndex);
    if (startNext) StartNextAction();
}

// The index is clamped, so 9 in a list of 4 appends. ActiveActionIndex is not moved: an insert at
// or before it makes it name a different action.
void ActionManager::AddActions(const std::vector<engine::Ref<RoutineActionUse>>& actionsToAdd, int index) {
    index = std::clamp(index, 0, static_cast<int>(Actions.size()));
    std::vector<engine::Ref<RoutineActionUse>> kept;
    for (const auto& a : actionsToAdd)
        if (a) {
            a->ActionManager = this;
            kept.push_back(a);
        }
    Actions.insert(Actions.begin() + index, kept.begin(), kept.end());
}

// ActionsToAddInGame is not emptied, so a second call inserts the same actions again.
void ActionManager::AddInGameActions(int index) {
    if (ActionsToAddInGame.empty()) return;
    AddActions(ActionsToAddInGame, index);
}

void ActionManager::RemoveActionByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(Actions.size())) {
        engine::Log::Warning(gameObject().path(), ": ActionManager: no routine action ", index, " to remove (",
                             Actions.size(), " actions)");
        return;
    }
    // ActiveActionIndex is left to the caller.
    Actions.erase(Actions.begin() + index);
}

bool ActionManager::RemoveActionsAndStepBack(int index, int count) {
    if (index < 0 || count < 1 || index + count > static_cast<int>(Actions.size())) return false;
    // The same index is removed each time, because later actions slide down into it.
    for (int i = 0; i < count; ++i) RemoveActionByIndex(index);
    if (ActiveActionIndex > 0) --ActiveActionIndex;
    return true;
}

int ActionManager::RetargetActions(const std::function<bool(const Item&)>& which, Item* to, bool hideDuringUse) {
    if (!to) return 0;
    int changed = 0;
    for (const auto& action : Actions) {
        Item* former = action ? action->Item.get() : nullptr;
        // An action that already uses `to` is skipped: it is not counted, and its hide flag stays
        // as it was.
        if (!former || former == to || !which(*former)) continue;
        action->Item = to;
        if (hideDuringUse) action->HideObjectDuringUse = true;
        ++changed;
    }
    return changed;
}

void ActionManager::RemoveActionByItem(Item* item) {
    if (!item) return;
    // The item hears of the removal even when the next line then leaves the routine unchanged.
    item->Named().OnActionRemoved(*item);
    if (RemoveWateringCan && !RemoveNow) return;
    std::vector<engine::Ref<RoutineActionUse>> kept, wateringCans;
    int newIndex = -1;
    for (int i = 0; i < static_cast<int>(Actions.size()); ++i) {
        RoutineActionUse* a = Actions[static_cast<std::size_t>(i)].get();
        if (!a) continue;
        // Collected before the removed item is skipped, so its own action can be put back further
        // down.
        if (a->Item && a->Item->Named().MovesUpInRoutine()) wateringCans.emplace_back(a);
        if (a->Item.get() == item) continue;
        kept.emplace_back(a);
        // Ends on the last kept action at or before the active one: with A, B, C and B active,
        // removing B gives 0, so the next advance reaches C. If none is kept there it is -1, and
        // an advance gives 0.
        if (i <= ActiveActionIndex) newIndex = static_cast<int>(kept.size()) - 1;
    }
    Actions = std::move(kept);
    ActiveActionIndex = newIndex;
    if (RemoveNow) {
        ActiveActionIndex = 1;
        RemoveNow = false;
    }
    // The routine is rebuilt with three actions: removing W from A, B, C, W leaves A, W, B.
    // RemoveWateringCan then blocks further removals until RemoveNow is set.
    if (item->Named().MovesUpInRoutine() && !RemoveWateringCan && Actions.size() >= 2 && !wateringCans.empty()) {
        Actions = {Actions[0], wateringCans.front(), Actions[1]};
        RemoveWateringCan = true;
    }
}

// Walk, SameZone and the move action are not listed, so they do not show up in anything that works
// through reflection.
void ActionManager::Reflect(engine::Reflector& r) {
    Actor::Reflect(r);
    r.Field("Owner", Owner);
    r.Field("RenderGizmos", RenderGizmos);
    r.Field("Actions", Actions);
    r.Field("Routine", Routine);
    r.Field("ActionStartIndex", ActionStartIndex);
    r.Field("LoopFromStartIndex", LoopFromStartIndex);
    r.Field("ActionSelectedIndex", ActionSelectedIndex);
    r.Field("LoopFromSelectedIndex", LoopFromSelectedIndex);
    r.Field("ActionsToAddInGame", ActionsToAddInGame);
    r.Field("Frozen", Frozen);
    r.Field("ActiveActionIndex", ActiveActionIndex);
    r.Field("ActiveAction", ActiveAction);
    r.Field("UrgentAction", UrgentAction);
    r.Field("ActionChanged", ActionChanged);
    r.Field("AlarmNextAction", AlarmNextAction);
    r.Field("FreezeNeighbour", FreezeNeighbour);
}

}  // namespace zdr
