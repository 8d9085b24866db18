/*
 * Runs the owner's reaction to an item noticed from afar. A tricked item brings the angry
 * animation and the trick camera at once; otherwise the item is used or its surprise is played,
 * and the action finishes if that fails. StopAction may put an angry animation before the end, and
 * stopping lets the owner move again and checks for a pending alarm.
 */
#include "game/routine/RoutineActionSurpriseFar.h"

#include "game/world/Pawn.h"
#include "game/items/TrickItem.h"
#include "game/routine/RoutineGrumboldCalls.h"
#include "game/routine/RoutineItemCalls.h"

namespace zdr {

RoutineActionSurpriseFar::RoutineActionSurpriseFar() {
    MaximumPawnDistanceToAction = 0.03f;
    MoveThreshold = 0.03f;
}

// The mad icon shows while the action is active; without one the base icon serves.
engine::TexturePtr RoutineActionSurpriseFar::BubbleIcon() const {
    if (Active)
        if (engine::TexturePtr mad = RoutineItemCalls::AlerterMadIcon(Item.get())) return mad;
    return RoutineAction::BubbleIcon();
}

engine::TexturePtr RoutineActionSurpriseFar::BubbleMotherIcon() const {
    if (Active)
        if (engine::TexturePtr mad = RoutineItemCalls::AlerterMadIcon(Item.get())) return mad;
    return RoutineAction::BubbleMotherIcon();
}

void RoutineActionSurpriseFar::OnActionStarted(RoutineAction*) {
    Pawn* o = Owner();
    zdr::Item* item = Item.get();
    if (!item || !o) {
        // Nothing to react to: without an end it would hold the routine.
        Warn("it has nothing to react to; it ends");
        SetFinished(true);
        return;
    }
    if (!item->IsTricked()) {
        auto* trick = dynamic_cast<TrickItem*>(item);
        // A neutral trick item is used in the normal way instead of surprising the owner.
        if (trick && trick->Neutral) {
            if (!RoutineItemCalls::Use(item, o)) SetFinished(true);
        } else if (!RoutineItemCalls::PlaySurpriseAnimation(item, o)) {
            SetFinished(true);  // no surprise to play: nothing would end it
        }
        return;
    }
    o->PlayAngryAnimation(item);
    RoutineGrumboldCalls::StartTrickCamera();
}

// For a tricked item the destroy check comes first, even if the stop cannot be postponed. A
// postponed stop returns unfinished; a call with canPostponeStop false finishes the action.
void RoutineActionSurpriseFar::StopAction(bool canPostponeStop) {
    Pawn* o = Owner();
    zdr::Item* item = Item.get();
    if (item && item->Tricked) {
        item->CheckDestroyWhenTricked();
        if (canPostponeStop && o) {
            o->PlayAngryAnimation(item);
            return;
        }
    }
    SetFinished(true);
}

void RoutineActionSurpriseFar::OnActionStopped(RoutineAction*) {
    Pawn* o = Owner();
    if (!o) return;
    o->ContinueMovement();
    RoutineGrumboldCalls::CheckPendingAlarm(o, nullptr);
}

void RoutineActionSurpriseFar::Reflect(engine::Reflector& r) {
    RoutineAction::Reflect(r);
    r.Field("PostponeAlarm", PostponeAlarm);
}

}  // namespace zdr
