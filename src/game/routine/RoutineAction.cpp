/*
 * Gives routine steps their shared behaviour: bubble icons, the countdown, the test for being in
 * place, and playing animations on the owner. UpdateAction lowers TimeLeft and Finished reads it,
 * while StopAction ends a step through ForceFinished. The pawn is reached through the manager, so
 * a step without one has no owner. An animation sequence that fails to start still leads to the
 * end of the step.
 */
#include "game/routine/RoutineAction.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineItemCalls.h"
#include "game/nav/Zone.h"

namespace zdr {

// The first kind that applies decides: an item without an icon gives none, and a move-only step
// without a zone does not fall back to Target.
engine::TexturePtr RoutineAction::BubbleIcon() const {
    if (Item) return Item->BubbleIcon;
    if (MoveOnly) return MoveZone ? MoveZone->BubbleIcon : nullptr;
    return Target ? Target->BubbleIcon : nullptr;
}

// The fallback is a virtual call, so a derived action's own icon is used.
engine::TexturePtr RoutineAction::BubbleMotherIcon() const {
    if (Item && Item->SpecialBubbleForMother) return Item->BubbleMotherIcon;
    return BubbleIcon();
}

engine::TexturePtr RoutineAction::BubbleIconActive() const { return Item ? Item->BubbleIconActive : nullptr; }

void RoutineAction::UpdateAction() { TimeLeft -= engine::Time::deltaTime; }

// With Duration 2 the step ends once TimeLeft is 0 or less. With Duration 0 TimeLeft is ignored,
// although UpdateAction goes on lowering it.
bool RoutineAction::Finished() const {
    if (Duration > 0) return ForceFinished || TimeLeft <= 0;
    return ForceFinished;
}

// A move-only step compares only x, within the right zone. With the default 0.03, a pawn 0.02 away
// has arrived and one 0.04 away has not.
bool RoutineAction::IsAtActionLocation(Pawn* pawn) {
    if (!pawn) return false;
    if (MoveOnly)
        return MoveZone && pawn->Zone.get() == MoveZone.get() &&
               std::fabs(pawn->position().x - MoveLocation.x) < MoveThreshold;
    return Item && RoutineItemCalls::IsAtUseRange(Item.get(), pawn);
}

void RoutineAction::StopAction(bool /*canPostponeStop*/) { SetFinished(true); }

Pawn* RoutineAction::Owner() const { return ActionManager ? ActionManager->Owner.get() : nullptr; }

std::string RoutineAction::Describe() const {
    std::ostringstream s;
    s << typeName() << " on " << gameObject().path();
    if (Item) s << " (item " << Item->gameObject().path() << ")";
    return s.str();
}

void RoutineAction::Warn(const std::string& message) const {
    engine::Log::Warning(gameObject().path(), ": ", typeName(), ": ", message);
}

bool RoutineAction::PlayOwnerSequence(const std::vector<AnimationState>& sequence, std::function<bool()> onEnded) {
    Pawn* owner = Owner();
    PawnAnimationController* controller = owner ? owner->AnimController.get() : nullptr;
    if (!controller || sequence.empty()) {
        Warn(controller ? "its animation sequence is empty; the action ends" : "its pawn has no animation controller; "
                                                                               "the action ends");
        EndAsIfSequenceEnded();
        return false;
    }
    // The controller gets a shared copy, so what it plays does not depend on the caller's vector
    // staying alive.
    auto shared = std::make_shared<std::vector<AnimationState>>(sequence);
    if (onEnded)
        controller->PlayAnimationSequence(shared, std::move(onEnded));
    else
        controller->PlayAnimationSequence(shared);
    // A refused animation leaves the previous one playing, and no end would come.
    if (!controller->IsPlaying(sequence.front())) {
        Warn("its animation cannot play; the action ends");
        // The refused sequence and its end callback are cleared before the action ends; clearing
        // afterwards could wipe what a following action had set up.
        controller->AnimationSequence.reset();
        controller->AlternateOnSequenceEnded = nullptr;
        controller->ShouldStopAction = false;
        EndAsIfSequenceEnded();
        return false;
    }
    return true;
}

// Unlike the sequence form, a failure here does not end the action; the caller must act on the
// false result.
bool RoutineAction::PlayOwnerLooping(AnimationState state) {
    Pawn* owner = Owner();
    if (!owner || !owner->AnimController) return false;
    owner->AnimController->PlayLoopingAnimation(state);
    return owner->AnimController->IsPlaying(state);
}

// The manager's stop is used only for the action it is running. Calling it for another one would
// stop the wrong action, so that one is just marked finished.
void RoutineAction::EndAsIfSequenceEnded() {
    if (ActionManager && ActionManager->ActiveAction.get() == this)
        ActionManager->StopCurrentAction(true);
    else
        SetFinished(true);
}

// ActionManager and OriginalAction are not registered; StartUrgentAction sets the latter while the
// game runs.
void RoutineAction::Reflect(engine::Reflector& r) {
    r.Field("Duration", Duration);
    r.Field("FreezeAfterCompletion", FreezeAfterCompletion);
    r.Field("ForceUseOriginalAction", ForceUseOriginalAction);
    r.Field("frozenDuration", frozenDuration);
    r.Field("Target", Target);
    r.Field("Item", Item);
    r.Field("MaximumPawnDistanceToAction", MaximumPawnDistanceToAction);
    r.Field("Urgent", Urgent);
    r.Field("ContinueToNextAfterFinished", ContinueToNextAfterFinished);
    r.Field("KeepAnimationsInMemory", KeepAnimationsInMemory);
    r.Field("MoveOnly", MoveOnly);
    r.Field("MoveLocation", MoveLocation);
    r.Field("MoveZone", MoveZone);
    r.Field("MoveThreshold", MoveThreshold);
    r.Field("Active", Active);
    r.Field("TimeLeft", TimeLeft);
    r.Field("ForceFinished", ForceFinished);
}

}  // namespace zdr
