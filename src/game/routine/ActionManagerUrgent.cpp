// Urgent actions: interrupting the routine and handing back afterwards.
#include "engine/core/Log.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionGrab.h"
#include "game/routine/RoutineActionMove.h"
#include "game/routine/RoutineActionReturn.h"
#include "game/routine/RoutineActionSurpriseFar.h"
#include "game/routine/RoutineActionSurpriseNear.h"
#include "game/routine/RoutineActionUse.h"
#include "game/routine/RoutineActionUseFixingItem.h"
#include "game/routine/RoutineGrumboldCalls.h"
#include "game/routine/RoutineItemCalls.h"

namespace zdr {
namespace {

// Derived kinds count as well, and null gives false, so the tests below may run with no active
// action.
template <class T>
bool Is(const RoutineAction* a) {
    return dynamic_cast<const T*>(a) != nullptr;
}

}  // namespace

// Works out which action to resume later, stores it in OriginalAction and starts the urgent one. A
// caller's nextAction takes precedence over the active action; otherwise the kinds of both actions
// decide.
void ActionManager::StartUrgentAction(RoutineAction* action, RoutineAction* nextAction) {
    if (OwnerIsMother() && !IsMotherUrgentAction.empty()) IsMotherUrgentAction.Raise();
    if (!action || Frozen || RoutineGrumboldCalls::MovingToHitPranko()) return;
    UrgentAction = action;
    // A walk is never recorded as the action to resume. It is stopped and its destination takes
    // its place, so an interruption on the way to a use counts as an interruption of that use.
    if (MoveAction && ActiveAction.get() == MoveAction.get()) {
        MoveAction->Active = false;
        MoveAction->OnActionStopped(nullptr);
        ActiveAction = MoveAction->NextAction;
    }

    // The earlier record is the starting value; it stays for a restarted action, or when
    // nextAction is neither a use nor a walk.
    RoutineAction* original = action->OriginalAction.get();
    RoutineAction* c = ActiveAction.get();
    if (nextAction) {
        if (Is<RoutineActionUse>(nextAction))
            original = nextAction;
        else if (auto* move = dynamic_cast<RoutineActionMove*>(nextAction))
            original = move->NextAction.get();
    } else if (action == c) {
        // restarted: it resumes what it resumed before
    } else if (Is<RoutineActionSurpriseNear>(c)) {
        original = c->OriginalAction.get();
        // Goes one link further: if the surprise interrupted A and A had interrupted B, B is
        // resumed.
        if (c->ForceUseOriginalAction && original) original = original->OriginalAction.get();
    } else if (Is<RoutineActionGrab>(action)) {
        if (Is<RoutineActionSurpriseFar>(c)) {
            original = c->OriginalAction.get();
        } else if (Is<RoutineActionUse>(c)) {
            // The interrupted use is recorded here and then handed from grab to repair to return
            // by the branches below, so the whole chain resumes the same action.
            original = c;
        } else {
            engine::Log::Error("Unable to determine Grab's original action from: ", c ? c->Describe() : "none");
            UrgentAction.reset();
            return;
        }
    } else if (Is<RoutineActionUseFixingItem>(action) && Is<RoutineActionGrab>(c)) {
        original = c->OriginalAction.get();
    } else if (Is<RoutineActionReturn>(action) && Is<RoutineActionUseFixingItem>(c)) {
        original = c->OriginalAction.get();
    } else if (c) {
        original = c->ForceUseOriginalAction ? c->OriginalAction.get() : c;
    } else {
        original = nullptr;
    }
    // The record lives on the action itself, where StopUrgentAction finds it through ActiveAction.
    action->OriginalAction = original;
    StartAction(action);
}

// Ends the urgent action, then either resumes the recorded one or moves the routine on. Resuming
// leaves ActiveActionIndex as it is.
void ActionManager::StopUrgentAction() {
    RoutineAction* active = ActiveAction.get();
    // A finished repair goes on with the tool's return, which resumes the
    // routine when the tool is back; advancing here as well would skip the
    // action after the repaired one.
    if (auto* mend = dynamic_cast<RoutineActionUseFixingItem*>(active); mend && mend->HandsOnToReturn() && !Frozen) {
        mend->Active = false;
        mend->OnActionStopped(nullptr);
        // If stopping the repair has put another action in its place, that one carries on.
        // Otherwise the repair ends like any other urgent action.
        if (ActiveAction.get() != mend) return;
    }
    RoutineAction* o = active ? active->OriginalAction.get() : nullptr;
    if (!o) {
        // Nothing recorded to resume: the routine goes on with its current
        // action, unless that is the action just ended (an urgent routine
        // action), which would then run again for ever.
        RoutineActionUse* current = ActionAt(ActiveActionIndex);
        if (current && current != active) o = current;
    }
    Item* i = o ? o->Item.get() : nullptr;
    RoutineGrumboldCalls::OnUrgentActionEnded(*this);
    if (OwnerIsMother() && !StopMotherUrgentAction.empty()) StopMotherUrgentAction.Raise();
    StopDogAction = true;
    RoutineGrumboldCalls::PostponedToiletAnger(i);
    // The calls above are made for a frozen routine too; only the start of another action is held
    // back.
    if (Frozen) return;

    bool skip = !o || RoutineItemCalls::SkipAction(i);
    if (!skip) {
        RoutineActionUse* current = ActionAt(ActiveActionIndex);
        // An action without an item is resumed, and so is one whose item was not tricked. A
        // tricked item is passed over unless one of the other conditions holds.
        const bool resume = (current && current->IgnoreNextActionAfterUrgentMove) || !i || !i->GotTricked ||
                            i->Named().RoutineResumesAfterUrgent() || MarblesNextAction;
        if (resume) {
            if (i && RoutineItemCalls::TakeGoNextAction(i, MarblesNextAction)) {
                UrgentAction.reset();
                ++ActiveActionIndex;
                if (KeepIndexInRoutine()) StartAction(ActionAt(ActiveActionIndex));
                return;
            }
            if (i && i->Named().SkipsNextActionWhenLinkedTricked() && RoutineItemCalls::LinkedTrickIsTricked(i)) {
                UrgentAction.reset();
                const int n = static_cast<int>(Actions.size());
                // Skips one action, or starts over where fewer than two follow. With n = 6, index
                // 3 goes to 5, while 4 and 5 both go to 0; it is not a remainder, which would turn
                // 5 into 1.
                ActiveActionIndex = (n - 1 < ActiveActionIndex + 2 || n == ActiveActionIndex + 1)
                                        ? 0
                                        : ActiveActionIndex + 2;
                if (KeepIndexInRoutine()) StartAction(ActionAt(ActiveActionIndex));
                return;
            }
            // Must come before the reset below, which drops the item being asked.
            if (UrgentAction && UrgentAction->Item && UrgentAction->Item->Named().ClearsMarblesAfterUrgent())
                MarblesNextAction = false;
            UrgentAction.reset();
            StartAction(o);
            return;
        }
    }
    UrgentAction.reset();
    AdvanceActionIndex(ActiveActionIndex);
    if (KeepIndexInRoutine()) StartAction(ActionAt(ActiveActionIndex));
}

}  // namespace zdr
