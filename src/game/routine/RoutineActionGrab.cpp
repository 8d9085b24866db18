/*
 * Plays the fetching of a tool, then hides the item's active object, records the item as the one
 * being fixed with, and starts the repair as the next urgent action.
 */
#include "game/routine/RoutineActionGrab.h"

#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUseFixingItem.h"
#include "game/routine/RoutineGrumboldCalls.h"

namespace zdr {

RoutineActionGrab::RoutineActionGrab() {
    MaximumPawnDistanceToAction = 0.03f;
    MoveThreshold = 0.03f;
}

void RoutineActionGrab::OnActionStarted(RoutineAction*) {
    engine::Ref<RoutineActionGrab> self(this);
    auto grabbed = [self]() {
        RoutineActionGrab* grab = self.get();
        // With the action gone, false lets the sequence's normal end follow.
        if (!grab) return false;
        Pawn* o = grab->Owner();
        if (grab->Item) grab->Item->SetActiveObjectHidden(true);
        RoutineGrumboldCalls::SetFixingItem(o, grab->Item.get());
        // This grab is still active here, so the repair inherits its original action.
        if (grab->UseFixingItemAction && grab->ActionManager)
            grab->ActionManager->StartUrgentAction(grab->UseFixingItemAction.get(), nullptr);
        else
            grab->Warn("it has no UseFixingItemAction; nothing is repaired");
        // Handled: the plain end would also stop the repair just started.
        return true;
    };
    // Handled here because PlayOwnerSequence treats an empty list as a fault and ends the action
    // without running the callback.
    if (GrabSequence.empty()) {
        // No grabbing animation: the tool is taken at once.
        grabbed();
        return;
    }
    PlayOwnerSequence(GrabSequence, grabbed);
}

void RoutineActionGrab::Reflect(engine::Reflector& r) {
    RoutineAction::Reflect(r);
    r.Field("UseFixingItemAction", UseFixingItemAction);
    r.Field("GrabSequence", GrabSequence);
    r.Field("PostponeAlarm", PostponeAlarm);
}

}  // namespace zdr
