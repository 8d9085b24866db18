// Going through doors: walking up to a back door, the leave and enter
// animations of both partners, coming out, and the exit question.
#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/world/Door.h"
#include "game/nav/Path.h"
#include "game/nav/Zone.h"
#include "game/world/WorldHelpers.h"

namespace zdr {
namespace {

// A door step whose door (or its partner) is gone cannot be walked.
void ReportNoPassage(const Pawn& pawn, const Door* door) {
    // A scene without a source path is reported by its name instead.
    const engine::Scene& scene = pawn.gameObject().scene();
    const std::string file = scene.sourcePath().empty() ? scene.name() : scene.sourcePath();
    if (door)
        engine::Log::Warning(file, ": ", door->gameObject().path(), ": ", door->typeName(),
                             ".LinkTo: no partner to come out of; ", pawn.name(), " stops");
    else
        engine::Log::Warning(file, ": ", pawn.gameObject().path(), ": the door of the current step is gone; the walk ends");
}

// A character goes through a door of `zone`: its trick items react. A copy:
// an item's reaction may change the lists.
void PlayZoneItems(const zdr::Zone& zone, bool enter) {
    const std::vector<engine::Ref<Item>> items = enter ? zone.ZoneEnter : zone.ZoneLeave;
    for (const auto& item : items)
        if (item) enter ? item->PlayZoneEnter() : item->PlayZoneLeave();
}

}  // namespace

// True tells the caller to stay on the current step: another pawn is passing this door or its
// partner. Both sides are asked because one passage uses both. A missing door counts as free, so
// the caller deals with that case itself.
bool Pawn::WaitWhileDoorBusy(Door* door) {
    Door* partner = door ? door->LinkTo.get() : nullptr;
    if (!door || !(door->IsOtherPawnPassing(this) || (partner && partner->IsOtherPawnPassing(this)))) return false;
    // Without this the velocity of the last call would carry him on while he waits.
    Velocity = {};
    if (AnimController) AnimController->SwitchToStandAnimation();
    return true;
}

bool Pawn::MoveToDoor() {
    const Step* step = CurrentStep();
    if (!step) return false;
    Door* door = step->TargetDoor.get();
    Door* partner = door ? door->LinkTo.get() : nullptr;
    if (WaitWhileDoorBusy(door)) return true;
    if (WaitingforExitConfirmation) return true;
    if (!step->IsPortal && !PortalMove) return OnChangeZone();
    if (!door && !MovingDown) {
        ReportNoPassage(*this, nullptr);
        if (IsWarping) {
            IsWarping = false;
            WarpDoor.reset();
            SetHidden(false);
        }
        AbandonWalk();
        return true;
    }

    auto passable = [&] {
        if (partner || LeavesTheLevelThrough(door)) return true;
        ReportNoPassage(*this, door);
        AbandonWalk();
        return false;
    };
    // Out through a side door: both partners play at once.
    auto goThroughSideDoor = [&] {
        PlayDoorLeaveAnimation(door);
        PlayDoorEnterAnimation(partner);
        return true;
    };

    // An exit door asks before anything else, a back door as well as a side
    // door, and also when he stands at it already: nobody leaves by accident.
    if (door && door->ExitDoor && !ExitConfirmationShown && FinishedEntrance) {
        if (!passable()) return true;
        PortalMove = true;
        ExitConfirmationShown = true;
        ShowExitConfirmation();
        return true;
    }
    if (!PortalMove) {
        if (!passable()) return true;
        PortalMove = true;
        if (door->ShouldWalkUp) {
            MovingUp = true;
            return true;
        }
        return goThroughSideDoor();
    }
    if (UseDoorAtOnce && door && !door->ShouldWalkUp) {
        UseDoorAtOnce = false;
        if (!passable()) return true;
        return goThroughSideDoor();
    }
    if (MovingUp) {
        if (AnimController) AnimController->PlayLoopingAnimation(GetPortalUpAnimation(), true);
        Velocity = {0, UpDownForce(), 0};
        if (IsAtUseLocation(door) || UseDoorAtOnce) {
            UseDoorAtOnce = false;
            // The partner's enter animation follows when this one ends.
            if (passable()) PlayDoorLeaveAnimation(door);
        }
        return true;
    }
    if (MovingDown) {
        if (IsAtPortalTargetLocation()) {
            EndPortalMove(false);
        } else {
            if (AnimController) AnimController->PlayLoopingAnimation(GetPortalDownAnimation(), true);
            Velocity = {0, -UpDownForce(), 0};
        }
    }
    return true;  // inside the door, or waiting for its animations
}

void Pawn::PlayDoorLeaveAnimation(Door* door) {
    if (!door) return;
    if (Role() == PawnRole::Pranko && AnimController) AnimController->Hidden = true;
    if (const zdr::Zone* zone = door->Zone.get()) PlayZoneItems(*zone, false);
    IsWarping = true;
    WarpDoor = door;
    SetHidden(true);
    MovingUp = false;
}

void Pawn::PlayDoorEnterAnimation(Door* door) {
    if (!door) return;
    if (const zdr::Zone* zone = door->Zone.get()) PlayZoneItems(*zone, true);
    if (Role() == PawnRole::Pranko && AnimController) AnimController->Hidden = true;
}

// An exit door that has a partner is an ordinary passage, and for other roles a door without one
// is a dead end.
bool Pawn::LeavesTheLevelThrough(const Door* door) const {
    return door && door->ExitDoor && !door->LinkTo && Role() == PawnRole::Pranko;
}

void Pawn::OnDoorLeaveAnimationFinished(Door* door) {
    if (LeavesTheLevelThrough(door)) {
        // Nothing to come out of: he is gone (his controller stays hidden), and
        // the level ends.
        EndPortalMove(true);
        StopMovement();
        IsWarping = false;
        WarpDoor.reset();
        LeftTheLevel = true;
        if (FinishedEntrance)
            if (IGameInfo* game = IGameInfo::Current()) game->FinishGameOnHUDClick();
        return;
    }
    if (!door || !door->ShouldWalkUp) return;
    // Without a partner he comes back out of the door he went into.
    Door* partner = door->LinkTo.get();
    PlayDoorEnterAnimation(partner ? partner : door);
}

// Here the pawn really arrives: position and zone change first, then the walk goes on, and he is
// shown last.
void Pawn::OnDoorEnterAnimationFinished(Door* door) {
    if (!door) return;
    const PawnRole role = Role();
    if (role == PawnRole::Pranko && AnimController) AnimController->Hidden = false;
    // These two are set before EndPortalMove, because TakeNextStep clears both again when the walk
    // continues.
    AtDoorLocation = door->ShouldWalkUp;
    LastExitDoor = door;
    if (role == PawnRole::Grumbold) GrumLastDoor = door;
    IsWarping = false;
    WarpDoor.reset();
    // Must come before EndPortalMove: the next step works out its direction and floor height from
    // the new position and zone.
    WarpThroughDoor(door);
    if (AnimController) AnimController->PlayLoopingAnimation(door->ExitAnimation);
    // A side door already stands at walking height, and a path that ends with this passage leaves
    // him at the back door; in both cases there is no way down to walk.
    if (!door->ShouldWalkUp || IsPathEnd(door))
        EndPortalMove(false);
    else
        MovingDown = true;  // down from the back door to the floor line
    SetHidden(false);
    if (door->ExitDoor && FinishedEntrance && role == PawnRole::Pranko)
        if (IGameInfo* game = IGameInfo::Current()) game->FinishGameOnHUDClick();
    // The others look for Pranko as soon as they come out, now that their zone is the new one.
    if (role != PawnRole::Pranko) {
        HasNeighborCaughtPranko();
        HasMotherCaughtPranko();
    }
}

void Pawn::WarpThroughDoor(Door* door) {
    if (!door) return;
    SetPosition(door->position() + DoorDistanceDelta);
    PassDoor(door);
}

// Stairs call this without the warp: the zone changes while the pawn keeps walking. ExitingDoor
// marks the second half of the passage.
void Pawn::PassDoor(Door* door) {
    if (!door) return;
    ChangeZone(door->Zone.get());
    ExitingDoor = true;
}

bool Pawn::IsPathEnd(Door* door) {
    if (!door || !door->LinkTo || !MovePath || MovePath->Steps.empty()) return false;
    // Steps name the door he goes into, while the argument is the one he comes out of, hence the
    // comparison with its partner.
    return MovePath->Steps.back().TargetDoor == door->LinkTo;
}

bool Pawn::IsAtPortalTargetLocation() {
    if (MovePath && !MovePath->Steps.empty() && MovePath->Steps.back().IsPortal) return true;
    // The difference is signed, so a pawn below the floor line counts as arrived too.
    return position().y - WorldHelpers::GetDefaultZoneY(this) < ZoneLevelThreshold;
}

void Pawn::EndPortalMove(bool abort) {
    ExitingDoor = MovingDown = PortalMove = MovingUp = false;
    // OnChangeZone has the first say; the next step is taken only when it returns false.
    if (!abort && !OnChangeZone()) TakeNextStep();
}

void Pawn::ShowExitConfirmation() {
    WaitingforExitConfirmation = true;
    // ProcessMovement returns at once while this is set, so the door step stays frozen until the
    // answer.
    MovementPaused = true;
    Velocity = {};
}

void Pawn::ContinueExit() { MovementPaused = PortalMove = WaitingforExitConfirmation = false; }

void Pawn::AbortExit() {
    ExitingDoor = MovingDown = PortalMove = MovingUp = false;
    StopMovement();
    MovementPaused = WaitingforExitConfirmation = ExitConfirmationShown = UseDoorAtOnce = false;
    if (AnimController) AnimController->SwitchToStandAnimation();
}

}  // namespace zdr
