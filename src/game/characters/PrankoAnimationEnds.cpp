// Pranko's reactions to the end of his blocking animations, his finish
// animation and his fright at an alerter.
#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/characters/Pranko.h"

namespace zdr {
namespace {

// Lists the animations that bring him out of a hiding place. OnBlockingAnimationEnded calls
// SetHidden(false) when one of these ends; a leave animation missing here would take the ordinary
// branch and skip that call.
bool IsHideLeave(AnimationState a) {
    switch (a) {
        case AnimationState::Hide_Out:
        case AnimationState::BedOut:
        case AnimationState::BasketLeave:
        case AnimationState::BinHideOut:
        case AnimationState::ChairOut:
        case AnimationState::LorryLeave:
        case AnimationState::StatueLeave:
        case AnimationState::BeachChairLeave:
        case AnimationState::PipeLeave: return true;
        default: return false;
    }
}

}  // namespace

void Pranko::ContinueUnlessEnding() {
    const IGameInfo* game = IGameInfo::Current();
    if (game && (game->GetGameEnding() || game->GetGameEnded())) return;
    ContinueMovement();
}

bool Pranko::OnBlockingAnimationEnded(AnimationState anim) {
    RestoreHideLayer();
    // The first blocking animation to end closes the entrance, whichever it is, and
    // OnFinishedEntrance unlocks his input.
    if (!FinishedEntrance) {
        OnFinishedEntrance();
        FinishedEntrance = true;
    }
    // PlayShortFearAnimation paused the walk, so a fright restarts it and does not go through the
    // check for an ending game.
    if (anim == AnimationState::FearLeftShort || anim == AnimationState::FearRightShort) {
        RestartMovement();
    } else if (IsHideLeave(anim)) {
        SetHidden(false);
        ContinueUnlessEnding();
    } else {
        ContinueUnlessEnding();
    }

    // Order matters here: a finish already playing is reported, then a waiting finish goes before
    // a stored tap. The tap is replayed only after movement has been resumed above, and its early
    // return skips the looping fear below.
    if (IsPlayingFinish) {
        if (IGameInfo* game = IGameInfo::Current()) game->FinishAnimationEnded();
    } else if (ShouldPlayFinish) {
        PlayFinishAnimation();
        return true;
    } else if (HasMouseInputStored) {
        ReplayStoredTap();
        return true;
    }
    if (!AnimController) return false;
    if (anim == AnimationState::FearRightShort) {
        AnimController->PlayLoopingAnimation(FearRightRepeat);
        return true;
    }
    if (anim == AnimationState::FearLeftShort) {
        AnimController->PlayLoopingAnimation(FearLeftRepeat);
        return true;
    }
    return false;
}

void Pranko::PlayFinishAnimation() {
    if (LeftTheLevel) {
        // Out of the house there is nothing to watch: the end panel follows at once.
        if (IGameInfo* game = IGameInfo::Current()) game->FinishAnimationEnded();
        return;
    }
    if (IsWarping) {
        // He finishes once he is out of the door.
        ShouldPlayFinish = true;
        LastInputTime = static_cast<float>(engine::Time::time);
        return;
    }
    // The flag stays set while he climbs out; OnBlockingAnimationEnded finds it and calls this
    // method again, this time with Hiding expected to be off.
    if (Hiding) {
        ShouldPlayFinish = true;
        LastInputTime = static_cast<float>(engine::Time::time);
        Unhide();
        return;
    }
    ShouldPlayFinish = false;
    IsPlayingFinish = true;
    const IGameInfo* game = IGameInfo::Current();
    const bool won = game && game->GetWon();
    if (AnimController) AnimController->PlaySingleAnimation(won ? WinAnimation : LoseAnimation);
}

void Pranko::SeeAlerter(Actor* alerter) {
    Alerter = alerter;
    // While he is busy the alerter is only remembered, and neither Frozen nor the zone is looked
    // at yet.
    if (AnimationsInProgress) {
        PostponeAlert = true;
        return;
    }
    if (!Frozen && alerter && alerter->Zone == Zone) PlayShortFearAnimation(alerter);
}

void Pranko::PlayShortFearAnimation(Actor* alerter) {
    Velocity = {};
    if (AnimController) AnimController->SwitchToStandAnimation();
    PauseMovement();
    // With the alerter at x 2 and him at x 5 he takes the left animation; an equal x or no alerter
    // gives the right one.
    const bool left = alerter && alerter->position().x < position().x;
    if (AnimController) AnimController->PlaySingleAnimation(left ? ShortFearAnimationLeft : ShortFearAnimationRight);
    // PostWalk picks the walking animation again once he has speed, since he was switched to
    // standing above.
    ShouldUpdateWalkingAnimation = true;
}

}  // namespace zdr
