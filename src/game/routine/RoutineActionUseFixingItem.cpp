/*
 * Repairs the action's item with the tool stored as the owner's fixing item, then may start the
 * action that returns that tool. TryFix repairs at once unless the tool is itself prepared; in
 * that case the owner uses the tool, and SetFinished turns the end of that use into a second try.
 * StopAction swaps Item to the tool, which OnActionStopped then passes on to the return action.
 */
#include "game/routine/RoutineActionUseFixingItem.h"

#include "game/world/Pawn.h"
#include "game/items/TrickItem.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionReturn.h"
#include "game/routine/RoutineGrumboldCalls.h"
#include "game/routine/RoutineItemCalls.h"

namespace zdr {

void RoutineActionUseFixingItem::OnActionStarted(RoutineAction*) {
    trickedItem_ = Item;
    TrickedItem = dynamic_cast<zdr::TrickItem*>(Item.get());
    TryFix();
}

void RoutineActionUseFixingItem::TryFix() {
    Pawn* o = Owner();
    zdr::Item* tool = RoutineGrumboldCalls::FixingItem(o);
    auto* toolTrick = dynamic_cast<zdr::TrickItem*>(tool);
    // A TrickItem marked Neutral counts as unprepared even while Tricked is set; a tool of another
    // class is judged by Tricked alone.
    if (!tool || !tool->Tricked || (toolTrick && toolTrick->Neutral)) {
        if (zdr::TrickItem* tricked = TrickedItem.get()) {
            tricked->CanFix = true;
            tricked->FuckedUp = false;
            tricked->TryFix();
        } else if (!Item) {
            Warn("it has no item to repair");
        }
        // With RedoAction clear, the next finish request really ends the action, StopAction drops
        // the tool and OnActionStopped may start the return.
        RedoAction = SecondTime = false;
        PlayOwnerSequence(UseFixingItemSequence);
        return;
    }
    // Pranko prepared the tool itself: he falls for that first.
    RedoAction = true;
    if (!RoutineItemCalls::Use(tool, o)) {
        Warn("the prepared tool could not be used; the repair goes on without it");
        RedoAction = false;
        EndAsIfSequenceEnded();
    }
}

void RoutineActionUseFixingItem::SetFinished(bool value) {
    if (value && RedoAction) {
        RedoAction = false;
        SecondTime = true;
        // Item is put back to the stored repair target before the new try.
        Item = trickedItem_;
        TryFix();
        return;
    }
    ForceFinished = value;
}

void RoutineActionUseFixingItem::StopAction(bool canPostponeStop) {
    Pawn* o = Owner();
    // The tool is read before SetFixingItem clears it below; otherwise Item would stay the
    // repaired item and the return action would get no tool.
    if (zdr::Item* tool = RoutineGrumboldCalls::FixingItem(o)) Item = tool;
    EndUse(canPostponeStop);
    if (!RedoAction) RoutineGrumboldCalls::SetFixingItem(o, nullptr);
}

void RoutineActionUseFixingItem::OnActionStopped(RoutineAction* nextAction) {
    if (SecondTime) return;
    StopUse(nextAction);
    if (ShouldReturnFixingItem && !RedoAction && ReturnFixingItemAction && ActionManager) {
        // The tool (this action's item since the repair) is what goes back.
        if (!ReturnFixingItemAction->Item && Item.get() != trickedItem_.get())
            ReturnFixingItemAction->Item = Item;
        ActionManager->StartUrgentAction(ReturnFixingItemAction.get(), nullptr);
    }
}

void RoutineActionUseFixingItem::Reflect(engine::Reflector& r) {
    RoutineActionUse::Reflect(r);
    r.Field("ReturnFixingItemAction", ReturnFixingItemAction);
    r.Field("UseFixingItemSequence", UseFixingItemSequence);
    r.Field("ShouldReturnFixingItem", ShouldReturnFixingItem);
    r.Field("RedoAction", RedoAction);
    r.Field("SecondTime", SecondTime);
}

}  // namespace zdr
