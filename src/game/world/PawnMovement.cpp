/*
 * Moves a pawn by one frame's worth of velocity and keeps the switch that pauses it.
 * ProcessMovement lets WalkOnPath choose Velocity from the current path step, runs PostWalk, and
 * only then changes the position, so steering always comes before the move. MovementPaused skips
 * all of this, and while HeldByTheEnd is true UnPauseMovement leaves it set. The animation helpers
 * work from the direction to MoveLocation, not from Velocity.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"

namespace zdr {
namespace {

float SquaredMagnitude(const engine::Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

}  // namespace

engine::Vector3 Pawn::DirectionToMoveLocation() const {
    const engine::Vector3 d = MoveLocation - position();
    const float m = d.Magnitude();
    return m > 1e-5f ? d / m : engine::Vector3{};
}

void Pawn::ProcessMovement() {
    if (MovementPaused) return;
    WalkOnPath();
    PostWalk();
    const float dt = engine::Time::deltaTime;
    // Both sides are squared, which spares a square root. Sneaking is left to the last line of the
    // method, which has its own speed and neither this threshold nor the height snap.
    if (SquaredMagnitude(Velocity) > MinimumVelocitySquared && !SneakFlag) {
        engine::Vector3 p = position();
        const float oldY = p.y;
        p += Velocity * (dt * Speed);
        // Snap a vertical overshoot onto the target height, unless a door,
        // item or stairs move steers the height itself.
        if (!PortalMove && !ItemMove && !TransitionMove && !HasPassedTarget()) {
            const float d = Velocity.y * dt * Speed;
            // The product is negative when the step carries the pawn beyond the target height.
            // From 0 towards 1 with d = 1.2 it is 1.2 * -0.2, so y becomes 1; with d = 0.5 it is
            // 0.25 and y stays 0.5.
            if (d * (MoveLocation.y - (oldY + d)) < 0) p.y = MoveLocation.y;
        }
        SetPosition(p);
    }
    if (SneakFlag) SetPosition(position() + Velocity * (dt * SpeedSneaking));
}

void Pawn::UpdateWalkingAnimation() {
    if (!AnimController) return;
    const engine::Vector3 v = DirectionToMoveLocation();
    AnimationState walk;
    // A tie counts as horizontal, and a zero direction, meaning the pawn stands on its target,
    // ends up as Walk_Left.
    if (std::abs(v.x) >= std::abs(v.y))
        walk = v.x > 0 ? AnimationState::Walk_Right : AnimationState::Walk_Left;
    else
        walk = v.y > 0 ? AnimationState::Walk_Up : AnimationState::Walk_Down;
    AnimController->PlayLoopingAnimation(walk, true);
}

void Pawn::StopMovement() {
    MovementPaused = true;
    Velocity = {};
    MoveLocationChanged = false;
}

// StopMovement clears MoveLocationChanged, so WalkOnPath returns at once after the pause is
// lifted: the pawn is ready for a new goal but doesn't resume the old walk.
void Pawn::RestartMovement() {
    StopMovement();
    UnPauseMovement();
}

void Pawn::UnPauseMovement() {
    if (!HeldByTheEnd()) MovementPaused = false;
}

bool Pawn::HeldByTheEnd() const {
    const IGameInfo* game = IGameInfo::Current();
    if (!game) return false;
    // Pranko is held as soon as the ending begins, the other roles only once the game has ended.
    return game->GetGameEnded() || (game->GetGameEnding() && Role() == PawnRole::Pranko);
}

bool Pawn::IsMovingRight() const { return DirectionToMoveLocation().x > 0; }

bool Pawn::IsMoving() const { return AnimController && AnimController->IsMoving(); }

void Pawn::PlayFearAnimation(Pawn* pawn) {
    Velocity = {};
    MovementPaused = true;
    if (!AnimController) return;
    const bool otherOnLeft = pawn && pawn->position().x < position().x;
    AnimController->PlaySingleAnimation(otherOnLeft ? FearAnimationLeft : FearAnimationRight);
}

}  // namespace zdr
