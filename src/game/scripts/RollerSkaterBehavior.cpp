/*
 * Runs Grumbold's skating stunt as a chain of states: skate to the window, fall out, come back
 * through the entrance, catch his breath, shout, done. PlayAnimation starts it on SlideSkate and
 * enables the component, which also marks the stunt as under way. Update handles the slide and the
 * return, frame numbers time the freeze and the shout, and End closes it after the shout or on a
 * catch. Hiding the fish while he feeds it is separate and works in any state.
 */
#include "game/scripts/RollerSkaterBehavior.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"
#include "game/characters/Grumbold.h"
#include "game/nav/Zone.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

bool RollerSkaterBehavior::AtX(float x) const {
    const Pawn* g = Grumbold.get();
    // The distance must be strictly below MinXDelta; with 0.1 and x = 2, 1.95 counts and 2.2
    // doesn't. Without a Grumbold no place matches.
    return g && std::abs(g->position().x - x) < MinXDelta;
}

void RollerSkaterBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    Pawn* g = Grumbold.get();
    if (name == "SlideSkate") {
        // A SlideSkate played again during the stunt must not restart it or refill the delay.
        if (!enabled()) {
            State = SkateState::ESS_Skate;
            fallDelayLeft_ = FallDelay;
            SetEnabled(true);
            if (RollerSkater) RollerSkater->SetActiveObjectHidden(true);
        }
    } else if (name.substr(0, 6) == "Stand_" && AtX(BreathLocation.x) && State == SkateState::ESS_ComeBack) {
        // The state changes before the animation is started, so a Stand_ name arriving after this
        // can't start the breath again.
        State = SkateState::ESS_Breath;
        if (g && g->AnimController) g->AnimController->PlaySingleAnimation(BreathAnimation);
    }
    // The fish returns with the first animation after the one that hid it.
    if (FishAux) {
        FishAux = false;
        if (Fish) Fish->gameObject().SetActive(true);
    }
}

void RollerSkaterBehavior::Update() {
    Pawn* g = Grumbold.get();
    if (!g) return;
    if (State == SkateState::ESS_Skate) {
        if (AtX(WindowX)) {
            State = SkateState::ESS_Fall;
            if (g->AnimController) g->AnimController->PlaySingleAnimation(FallAnimation);
            g->PostponeAlarm();
        } else {
            // One step has to stay shorter than twice MinXDelta, or he could pass over the window
            // without AtX ever being true.
            g->SetPosition(g->position() + Velocity * engine::Time::deltaTime);
        }
    } else if (State == SkateState::ESS_Fall) {
        // The delay was filled when the slide began but runs down only in the fall. With a delay
        // of 1 and frames of 0.25, he comes back on the fourth Update after the fall began.
        if (fallDelayLeft_ > 0) fallDelayLeft_ -= engine::Time::deltaTime;
        if (fallDelayLeft_ <= 0) {
            State = SkateState::ESS_ComeBack;
            if (g->AnimController) g->AnimController->Hidden = false;
            g->UnPauseMovement();
            // Position and zone are set as a pair, since he is placed at the entrance without
            // walking there, and the move that follows starts from it.
            g->SetPosition(EntranceLocation);
            g->Zone = EntranceZone;
            // The cast picks the overload that takes an Item; the goal is just a zone and a place.
            g->MoveToGoalUrgent(static_cast<Item*>(nullptr), BreathZone.get(), BreathLocation);
        }
    }
}

void RollerSkaterBehavior::OnAdvanceFrame(int frameIndex) {
    Pawn* g = Grumbold.get();
    if (State == SkateState::ESS_Breath && frameIndex == BreathEndFrame) {
        State = SkateState::ESS_Shout;
        if (g) g->PlayAngryAnimation(RollerSkater.get());
        if (RollerSkater) RollerSkater->Fix();
    } else if (State == SkateState::ESS_Fall && frameIndex == FallHideFrame) {
        // A null or other pawn makes the cast null and is left alone. End lifts this freeze.
        if (auto* grumbold = dynamic_cast<zdr::Grumbold*>(g)) grumbold->ScriptFreeze();
    }
    if (frameIndex == 1 && CurrentAnimation == "FeedFish" && !FishAux) {
        FishAux = true;
        if (Fish) Fish->gameObject().SetActive(false);
    }
}

void RollerSkaterBehavior::OnAnimationSequenceEnded() {
    // Sequences that end in the earlier states are ignored, as the stunt goes on after them.
    if (State == SkateState::ESS_Shout) End();
}

bool RollerSkaterBehavior::CanSeePranko() {
    // He is blind from the start of the fall until he begins to catch his breath, and can see
    // while skating.
    return State != SkateState::ESS_Fall && State != SkateState::ESS_ComeBack;
}

void RollerSkaterBehavior::OnCaughtPranko() {
    // Only a stunt under way has anything to end: a catch in a level where he
    // never slid must not unfreeze him in the middle of his hit.
    if (enabled()) End();
}

void RollerSkaterBehavior::End() {
    State = SkateState::ESS_Final;
    SetEnabled(false);
    Pawn* g = Grumbold.get();
    if (auto* grumbold = dynamic_cast<zdr::Grumbold*>(g)) grumbold->ScriptUnfreeze();
    // Counterpart of the PostponeAlarm call made when the fall begins.
    if (g) g->ContinueAlarm();
}

void RollerSkaterBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Grumbold", Grumbold);
    r.Field("WindowX", WindowX);
    r.Field("FallDelay", FallDelay);
    r.Field("EntranceZone", EntranceZone);
    r.Field("EntranceLocation", EntranceLocation);
    r.Field("BreathZone", BreathZone);
    r.Field("BreathLocation", BreathLocation);
    r.Field("MinXDelta", MinXDelta);
    r.Field("Velocity", Velocity);
    r.Field("FallAnimation", FallAnimation);
    r.Field("BreathAnimation", BreathAnimation);
    r.Field("FallHideFrame", FallHideFrame);
    r.Field("BreathEndFrame", BreathEndFrame);
    r.Field("RollerSkater", RollerSkater);
    r.Field("Fish", Fish);
    r.Field("State", State);
    r.Field("FishAux", FishAux);
}

}  // namespace zdr
