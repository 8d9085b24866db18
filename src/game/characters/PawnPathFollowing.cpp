// Path following (the step machine: steering, doors, items, stairs, zone
// changes, the exit question) belongs to the path-following issue, which
// fills these bodies. Until then a pawn has no step to walk: nothing steers
// its Velocity, no step is ever reached and no door or item move starts.
#include "game/characters/Pawn.h"

namespace zdr {

void Pawn::CheckMoveLocationY() {}
void Pawn::UpdateMoveLocation() {}
void Pawn::ShowExitConfirmation() {}
void Pawn::WarpThroughDoor(Door*) {}
bool Pawn::IsAtPortalTargetLocation() { return false; }
void Pawn::PlayDoorEnterAnimation(Door*) {}
void Pawn::PlayDoorLeaveAnimation(Door*) {}
void Pawn::OnDoorEnterAnimationFinished(Door*) {}
void Pawn::OnDoorLeaveAnimationFinished(Door*) {}
bool Pawn::IsAtUseLocation(Item*) { return false; }
bool Pawn::AdvanceToNextMove() { return false; }
void Pawn::WalkOnPath() {}
bool Pawn::HasPassedTarget() { return false; }
bool Pawn::CanPassTarget() { return false; }
bool Pawn::MoveToItem() { return false; }
bool Pawn::MoveToAdjacentZone() { return false; }
bool Pawn::MoveToDoor() { return false; }
bool Pawn::MoveTransitionZDR2() { return false; }
void Pawn::TakeNextStep() {}
void Pawn::ChangeZone(zdr::Zone*) {}
void Pawn::PassDoor(Door*) {}
void Pawn::EndPortalMove(bool) {}
void Pawn::EndItemMove() {}
void Pawn::EndAdjacentMove() {}
bool Pawn::IsPathEnd(Door*) { return false; }
void Pawn::AbortExit() {}
void Pawn::ContinueExit() {}

}  // namespace zdr
