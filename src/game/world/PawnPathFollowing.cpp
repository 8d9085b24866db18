// Walking a path: beginning and finishing steps, steering towards the
// current one, and changing zone.
#include <cmath>

#include "common/Helpers.h"
#include "game/animation/PawnAnimationController.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/world/Transition.h"
#include "game/nav/Path.h"
#include "game/nav/StairState.h"
#include "game/nav/Zone.h"
#include "game/world/WorldHelpers.h"

namespace zdr {

// Null without a path, before the first step and past the last one. The pointer refers into the
// Steps vector, so it must not be kept across anything that replaces the path or adds steps.
Step* Pawn::CurrentStep() const {
    if (!MovePath || MoveIndex < 0 || MoveIndex >= static_cast<int>(MovePath->Steps.size())) return nullptr;
    return &MovePath->Steps[static_cast<std::size_t>(MoveIndex)];
}

// At MoveIndex -1 this is the first step.
Step* Pawn::NextStep() const {
    if (!MovePath || MoveIndex + 1 < 0 || MoveIndex + 1 >= static_cast<int>(MovePath->Steps.size())) return nullptr;
    return &MovePath->Steps[static_cast<std::size_t>(MoveIndex + 1)];
}

// Makes the following step current and returns true, or calls OnPathFinished and returns false
// when there is none. The step count is read anew on each call, so steps appended during the walk
// are still taken.
bool Pawn::AdvanceToNextMove() {
    const int last = MovePath ? static_cast<int>(MovePath->Steps.size()) - 1 : -1;
    if (!MovePath || MoveIndex >= last) {
        OnPathFinished();
        return false;
    }
    const int left = MoveIndex++;
    // The index just left is 0 only when the first step is done. Starting a path leaves -1, so
    // FlagAux survives until the pawn has finished that first step.
    if (left == 0 && FlagAux) FlagAux = false;
    // For a path of one step this happens right at the start.
    if (MoveIndex == last && Role() == PawnRole::Pranko) ResetStairBookkeeping();
    StairState::FirstStepIndex = MoveIndex;
    UpdateMoveLocation();
    // Must follow UpdateMoveLocation, which would otherwise overwrite the corrected height.
    CheckMoveLocationY();

    const Step* step = CurrentStep();
    if (!step) return false;  // a hook replaced the path
    // Remembers on which side the target lies at the start of the step; HasPassedTarget compares
    // against it later.
    WasMovingLeft = MoveLocation.x < position().x;
    MinDistToNextMove = MinDistToWalkLocation;
    if ((step->IsPortal || step->IsItem) && step->Target)
        MinDistToNextMove = step->IsUp ? step->Target->ItemUseHeight : step->Target->UseDistance;
    // Standing at a side door already: going through needs no walk.
    const bool atSideDoor = step->IsPortal && !step->IsUp &&
                            std::fabs(position().x - MoveLocation.x) < 3 * MinDistToNextMove;
    if (!atSideDoor) UpdateWalkingAnimation();
    return true;
}

void Pawn::UpdateMoveLocation() {
    if (const Step* step = CurrentStep()) MoveLocation = step->TargetLocation;
}

void Pawn::CheckMoveLocationY() {
    const Step* step = CurrentStep();
    // These steps keep the height they came with; for others it is replaced by the floor height of
    // the target or of the pawn.
    if (TransitionMove || !step || step->ComplexMove || step->ItemOverrideY) return;
    MoveLocation.y = step->Target ? WorldHelpers::GetItemZoneY(step->Target.get(), this) : WorldHelpers::GetDefaultZoneY(this);
}

void Pawn::AddStairOffset(engine::Vector3 Item::*delta) {
    const Step* step = CurrentStep();
    if (step && step->ComplexMove && step->TargetTransition) MoveLocation += step->TargetTransition.get()->*delta;
}

// Far from the target this only sets Velocity, and ProcessMovement does the moving. Within reach,
// past the target or during a door, item or stairs move, control goes to the matching handler.
void Pawn::WalkOnPath() {
    if (!MoveLocationChanged) return;
    if (!CurrentStep()) {
        AbandonWalk();
        return;
    }
    const engine::Vector3 p = position();
    const float dx = MoveLocation.x - p.x, dy = MoveLocation.y - p.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float nx = length > 1e-5f ? dx / length : 0, ny = length > 1e-5f ? dy / length : 0;

    if (length > MinDistToNextMove && !PortalMove && !ItemMove && !TransitionMove && !HasPassedTarget()) {
        float m;
        // A mostly horizontal direction gets the walking force, while a steeper or exactly
        // diagonal one gets the door force. With dx = 3 and dy = 4 the direction is (0.6, 0.8), so
        // a door force of 10 gives the velocity (6, 8, 0).
        if (nx != 0 && std::fabs(nx) > std::fabs(ny)) {
            m = IsInUrgentMove() ? RunningForceMagnitude : ForceMagnitude;
        } else if (ny == 0) {
            UpdateWalking();
            return;
        } else {
            m = IsInUrgentMove() ? RunningDoorForceMagnitude : DoorForceMagnitude;
        }
        Velocity = {nx * m, ny * m, 0};
        UpdateWalking();
        return;
    }

    // The first handler to return true has dealt with this frame and the rest are skipped. Only
    // when all decline is the step finished.
    if (MoveToItem() || (AdjacentZonesEnabled && MoveToAdjacentZone()) || MoveToDoor()) return;
    if (AdvanceToUrgentMove)
        AdvanceToUrgentMove = false;  // an urgent move started meanwhile owns the path
    else
        TakeNextStep();
}

// Walking from x = 5 to 2, WasMovingLeft is true. At 1.9 the target is no longer to the left, so
// the two sides differ and it counts as passed; so does standing exactly on 2.
bool Pawn::HasPassedTarget() { return WasMovingLeft != (MoveLocation.x < position().x); }

bool Pawn::CanPassTarget() {
    const Step* step = CurrentStep();
    return step && step->Target && step->Target->Passable;
}

void Pawn::TakeNextStep() {
    Velocity = {};
    // The zone change is read from the step being finished, so it has to happen before
    // AdvanceToNextMove moves the index on.
    if (const Step* step = CurrentStep(); step && step->TransferToZone && step->EndZone)
        ChangeZone(step->EndZone.get());
    if (AdvanceToNextMove()) {
        AtDoorLocation = false;
        LastExitDoor.reset();
        return;
    }
    if (AnimController) {
        if (FinishedEntrance)
            AnimController->SwitchToStandAnimation();
        else
            AnimController->PlaySingleAnimation(HelloAnimation);
    }
    // From now on WalkOnPath returns immediately until a new goal sets the flag again.
    MoveLocationChanged = false;
}

// Clears the velocity and the move flags but leaves MovePath and MoveIndex as they are; the
// cleared MoveLocationChanged is what keeps the old path from being walked further.
void Pawn::AbandonWalk() {
    Velocity = {};
    MoveLocationChanged = false;
    PortalMove = ItemMove = TransitionMove = MovingUp = MovingDown = ExitingDoor = false;
    if (AnimController && AnimController->IsMoving()) AnimController->SwitchToStandAnimation();
}

void Pawn::ChangeZone(zdr::Zone* zone) {
    const PawnRole role = Role();
    if (role == PawnRole::Pranko || role == PawnRole::Grumbold) {
        DonePassingToOtherZone = false;
        // Runs while Zone is still the zone being left, which it passes on as the old one. Moving
        // the assignment below up would make both arguments the same.
        PlayZoneChangeItems(Zone.get(), zone);
        OnChangeZoneHooks(zone);
    }
    OldZone = Zone;
    Zone = zone;
}

}  // namespace zdr
