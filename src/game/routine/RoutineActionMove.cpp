/*
 * Walks the owner to the place of another action, NextAction, and is finished on arrival. The
 * start and the arrival test both look for an item, then a fixed place, then a target pawn, so a
 * change to one order must be made in the other. Stopping halts the pawn and may undo the ready
 * look that the start gave a trick item. Icons come from NextAction, and its urgency counts along
 * with the walk's own.
 */
#include "game/routine/RoutineActionMove.h"

#include <cmath>

#include "game/animation/ItemAnimationController.h"
#include "game/items/TrickItem.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/routine/RoutineItemCalls.h"
#include "game/world/Door.h"
#include "game/nav/Zone.h"

namespace zdr {

// Finished does not use these two values: it reads the thresholds of NextAction.
RoutineActionMove::RoutineActionMove() {
    MaximumPawnDistanceToAction = 0.03f;
    MoveThreshold = 0.03f;
}

engine::TexturePtr RoutineActionMove::BubbleIcon() const {
    return NextAction ? NextAction->BubbleIcon() : nullptr;
}

engine::TexturePtr RoutineActionMove::BubbleMotherIcon() const {
    return NextAction ? NextAction->BubbleMotherIcon() : nullptr;
}

bool RoutineActionMove::IsUrgent() const { return Urgent || (NextAction && NextAction->IsUrgent()); }

void RoutineActionMove::OnActionStarted(RoutineAction*) {
    Pawn* o = Owner();
    RoutineAction* n = NextAction.get();
    if (!o || !n) return;
    // Lifts the pause that OnActionStopped leaves on the pawn after an earlier walk.
    o->ContinueMovement();
    if (zdr::Item* item = n->Item.get()) {
        if (n->Urgent)
            o->MoveToGoalUrgent(item, item->Zone.get(), item->TargetLocation());
        else
            o->MoveToGoal(item, item->Zone.get(), item->TargetLocation(), false);
    } else if (n->MoveOnly) {
        // The typed null tells the compiler which overload of MoveToGoal is meant.
        o->MoveToGoal(static_cast<zdr::Item*>(nullptr), n->MoveZone.get(), n->MoveLocation, false);
    } else if (Pawn* target = n->Target.get()) {
        if (n->Urgent)
            o->MoveToGoalUrgent(target, target->Zone.get(), target->position());
        else
            o->MoveToGoal(target, target->Zone.get(), target->position());
    } else {
        Warn("the action it walks to has no item, place or pawn");
    }
    // The player sees where he is heading.
    if (auto* trick = dynamic_cast<TrickItem*>(n->Item.get())) trick->PlayReady();
}

void RoutineActionMove::OnActionStopped(RoutineAction*) {
    Pawn* o = Owner();
    if (o) {
        o->Velocity = {};
        o->PauseMovement();
    }
    // Called away on the way: the item no longer waits for him.
    RoutineAction* n = NextAction.get();
    auto* trick = n ? dynamic_cast<TrickItem*>(n->Item.get()) : nullptr;
    // On arrival the ready look stays for the action that follows. Without an owner the range
    // cannot be tested, and the look is put back.
    if (!trick || trick->Ready == ItemAnimationState::NONE || (o && RoutineItemCalls::IsAtUseRange(trick, o))) return;
    // Only the ready animation is undone; anything else the item has begun to play is left alone.
    if (ItemAnimationController* look = trick->AnimController.get(); look && look->IsPlaying(trick->Ready))
        trick->ReturnToIdleAnimation();
}

bool RoutineActionMove::Finished() const {
    if (ForceFinished) return true;
    Pawn* o = Owner();
    RoutineAction* n = NextAction.get();
    if (!o || !n) return true;  // nothing to walk to: the walk is over
    if (zdr::Item* item = n->Item.get()) {
        if (!RoutineItemCalls::IsAtUseRange(item, o)) return false;
    } else if (n->MoveOnly) {
        return std::fabs(o->position().x - n->MoveLocation.x) < n->MoveThreshold && n->MoveZone &&
               o->Zone.get() == n->MoveZone.get();
    } else if (Pawn* target = n->Target.get()) {
        // The limit itself is not enough: with 0.03, a distance of 0.02 passes and exactly 0.03
        // does not.
        if (!(std::fabs(o->position().x - target->position().x) < n->MaximumPawnDistanceToAction)) return false;
    } else {
        return true;
    }
    // Item and pawn goals also wait until a warp is over; the fixed-place branch returns before
    // this test.
    return !o->IsWarping;
}

// Tells whether an urgent walk to certain items, already in the item's zone, has moved far enough
// from where the first such call found the pawn.
bool RoutineActionMove::SameZone() {
    Pawn* o = Owner();
    RoutineAction* n = NextAction.get();
    zdr::Item* item = n ? n->Item.get() : nullptr;
    if (!o || !item || item->Zone.get() != o->Zone.get() || o->IsWarping) return false;
    if (!item->Named().UrgentRunWaitsAtDoor() || !IsUrgent()) return false;
    // The start position and last door are recorded once and kept over later calls until the test
    // succeeds.
    if (!Flag) {
        Flag = true;
        GrumPos = o->position();
        GrumboldLastDoor = o->GrumLastDoor;
    }
    Door* door = GrumboldLastDoor.get();
    if (!door) return false;
    const engine::Vector3 p = o->position();
    // The exit location is added to the recorded position as an offset. From x = 4 with an offset
    // of 1.5 he must reach 5.5, and y must pass its own test too.
    if (p.x >= door->GrumboldExitLocation.x + GrumPos.x && p.y >= door->GrumboldExitLocation.y + GrumPos.y) {
        Flag = false;
        return true;
    }
    return false;
}

void RoutineActionMove::Reflect(engine::Reflector& r) {
    RoutineAction::Reflect(r);
    r.Field("NextAction", NextAction);
}

}  // namespace zdr
