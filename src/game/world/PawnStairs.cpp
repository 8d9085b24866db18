// Walking stairs: up or down to the stairs' use height, into the other
// zone, on to its floor line; and the claims on second-edition stairs.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/nav/Path.h"
#include "game/world/Transition.h"

namespace zdr {
namespace {

// Gives the scene's source path, or its name if the path is empty, to place the warnings below.
std::string FileOf(const engine::Component& c) {
    const engine::Scene& scene = c.gameObject().scene();
    return scene.sourcePath().empty() ? scene.name() : scene.sourcePath();
}

}  // namespace

// Returns true when this frame is taken care of, by waiting, climbing or stopping, and false to
// let WalkOnPath try the door or finish the step. The stairs move runs over several calls: set the
// direction, climb to the use height, pass to the partner, then go on to the floor line.
bool Pawn::MoveToAdjacentZone() {
    const Step* step = CurrentStep();
    if (!step) return false;
    const Step* next = NextStep();
    if ((next && next->ComplexMove) || step->ComplexMove) {
        if (MoveTransitionZDR2()) return true;
        if (Role() == PawnRole::Pranko) {
            IGameInfo* game = IGameInfo::Current();
            // GotCaught is set before the notification and checked here, so the catch is reported
            // once and not on every frame he is in view.
            if (game && game->CanGrumboldSeePranko() && !game->GetGotCaught()) {
                game->SetGotCaught(true);
                game->OnNeighborCaughtPranko();
                return true;
            }
        }
        // Kept until the zone changes, when UpdateZoneChange uses it to set CheckForNeighbour for
        // Pranko.
        PassingComplexMove = true;
    } else {
        // Neither this step nor the next is a complex one, so a claim held from earlier stairs is
        // given back.
        ReleaseTransitionClaim();
        PassingComplexMove = false;
    }

    Door* door = step->TargetDoor.get();
    if (WaitWhileDoorBusy(door)) return true;
    if (WaitingforExitConfirmation) return true;

    Transition* stairs = step->TargetTransition.get();
    if (step->IsTransition && !TransitionMove) {
        if (!stairs) {
            AbandonWalk();  // the stairs are gone
            return true;
        }
        // This call only sets the flags; climbing starts on the next one. The flag also makes
        // WalkOnPath skip its steering, which would otherwise overwrite the vertical velocity.
        TransitionMove = true;
        if (!stairs->ComplexMove) {
            if (stairs->TransitionUpwards) {
                MovingUp = true;
                MovingDown = false;
            } else if (stairs->TransitionDownwards) {
                MovingDown = true;
                MovingUp = false;
            }
        }
        return true;
    }
    if (!step->IsTransition && !TransitionMove) return OnChangeZone();

    float direction;
    if (MovingUp) {
        if (AnimController) AnimController->PlayLoopingAnimation(GetPortalUpAnimation(), true);
        direction = 1;
    } else if (MovingDown) {
        if (AnimController) AnimController->PlayLoopingAnimation(GetPortalDownAnimation(), true);
        direction = -1;
    } else {
        engine::Log::Error("Transition move not moving up or down.....");
        if (stairs)
            engine::Log::Warning(FileOf(*stairs), ": ", stairs->gameObject().path(),
                                 ": Transition: neither TransitionUpwards nor TransitionDownwards is set; ", name(),
                                 " stops");
        AbandonWalk();
        return true;
    }
    // Purely vertical, so x doesn't change during the climb.
    Velocity = {0, direction * UpDownForce(), 0};

    // ExitingDoor separates the two halves: before it is set the pawn heads for the use height,
    // afterwards it keeps going until it reaches the floor line.
    if (!ExitingDoor) {
        if (stairs && IsAtUseLocation(stairs)) {
            // From here on the pawn belongs to the other zone and keeps moving.
            if (Door* other = stairs->LinkTo.get()) {
                PassDoor(other);
            } else {
                engine::Log::Warning(FileOf(*stairs), ": ", stairs->gameObject().path(),
                                     ": Transition.LinkTo: stairs without partner; ", name(), " stops");
                AbandonWalk();
            }
        }
        return true;
    }
    if (IsPawnAtZoneY()) EndAdjacentMove();
    return true;
}

// Returns true only if the pawn has to wait for another. When the step or the next one names
// stairs, it notes them in TransitionEnter and returns false. The next step is looked at first, so
// the claim is made before the pawn arrives.
bool Pawn::MoveTransitionZDR2() {
    if (!SecondEditionRules()) return false;
    const Step* step = CurrentStep();
    const Step* next = NextStep();
    Transition* stairs = nullptr;
    if (next && next->ComplexMove && next->TargetTransition)
        stairs = next->TargetTransition.get();
    else if (step && step->ComplexMove && step->TargetTransition)
        stairs = step->TargetTransition.get();

    if (stairs) {
        TransitionEnter = stairs;
        Door* partner = stairs->LinkTo.get();
        // Both ends are claimed together, so a pawn coming from either zone finds the claim. If
        // both are already held, they are left untouched.
        if (partner && (!stairs->PassingPawnTransitionZDR2 || !partner->PassingPawnTransitionZDR2)) {
            stairs->PassingPawnTransitionZDR2 = this;
            partner->PassingPawnTransitionZDR2 = this;
        }
        return false;
    }
    const Transition* claimed = TransitionEnter.get();
    // An unclaimed transition or the pawn's own claim is no reason to wait.
    if (claimed && claimed->PassingPawnTransitionZDR2 && claimed->PassingPawnTransitionZDR2 != this) {
        Velocity = {};
        if (AnimController) AnimController->SwitchToStandAnimation();
        return true;
    }
    return false;
}

void Pawn::EndAdjacentMove() {
    // Must come before TakeNextStep: while TransitionMove is set, CheckMoveLocationY would not put
    // the next target on the floor line, and WalkOnPath would not steer.
    ExitingDoor = TransitionMove = MovingUp = MovingDown = false;
    if (!OnChangeZone()) TakeNextStep();
}

}  // namespace zdr
