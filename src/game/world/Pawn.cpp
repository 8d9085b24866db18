/*
 * Drives a pawn's frame and ties it to its animation controller. Start hands the controller its
 * owner and action manager, and the end-of-animation callbacks lead back into the pawn's virtual
 * handlers. Update settles zone changes and caught checks first, then reads input and moves, so
 * movement acts on the goal just chosen. The small virtual methods are defaults for a plain pawn,
 * and the caught and sight questions are passed to its behaviours.
 */
#include "game/world/Pawn.h"

#include "engine/core/Log.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/ActorBehavior.h"
#include "game/core/IGameInfo.h"
#include "game/nav/Zone.h"

namespace zdr {

void Pawn::Start() {
    Actor::Start();
    PlayDefaultAnimation();
    if (!AnimController) {
        engine::Log::Error(gameObject().path(), ": Pawn: AnimController is not set; the pawn is not drawn");
        return;
    }
    AnimController->Owner = this;
    AnimController->ActionManager = GetActionManager();
    // The controller may outlive the pawn within a frame; the handle keeps the calls safe.
    engine::Ref<Pawn> self(this);
    // The result is the handler's answer, or false once the pawn is gone.
    AnimController->OnAnimationEnded = [self](AnimationState anim) {
        Pawn* p = self.get();
        return p && p->OnSingleAnimationEnded(anim);
    };
    AnimController->OnAnimationSequenceEnded = [self] {
        Pawn* p = self.get();
        return p && p->OnAnimationSequenceEnded();
    };
}

void Pawn::Update() {
    UpdateZoneChange();
    // A one-shot request: both checks run whatever the first returns, then the flag is cleared so
    // that they do not repeat next frame.
    if (CheckForNeighbour) {
        HasNeighborCaughtPranko();
        HasMotherCaughtPranko();
        CheckForNeighbour = false;
    }
    UpdateWalkUpFlag();
    // Stored after the zone-change step, so that step still sees the zone noted by the previous
    // update.
    lastZone2 = Zone;
    const bool isPranko = Role() == PawnRole::Pranko;
    if (isPranko) UpdateStairTracking();

    IGameInfo* game = IGameInfo::Current();
    // Only Pranko is held here; the other pawns walk on. His zone and stair tracking above has
    // already run for this frame.
    if (isPranko && game && game->GetIsDexterityOn()) return;
    // Without a game, or during the intro, no input is read, but a walk already under way still
    // advances.
    if (game && game->IsIntroFinished()) FindInput();
    ProcessMovement();
}

void Pawn::PlayDefaultAnimation() {
    if (AnimController) AnimController->PlayLoopingAnimation(DefaultAnimation);
}

// The arguments are references so that an override can redirect the move; this default leaves them
// untouched and lets the move go on.
bool Pawn::ShouldAbortMove(Item*&, Door*&, zdr::Zone*&, bool&, engine::Vector3&) { return false; }

void Pawn::CheckTargetItem(Item*&, zdr::Zone*&) {}

bool Pawn::ShouldExitDoorNow(zdr::Path*) { return false; }

bool Pawn::AnimationOverridesTransformation() {
    return AnimController && AnimController->CurrentAnimation &&
           AnimController->CurrentAnimation->OverridesTransformation;
}

// A pawn without a main behaviour counts as able to see him.
bool Pawn::CanSeePranko() { return !Behavior || Behavior->CanSeePranko(); }

void Pawn::OnCaughtPranko() {
    if (Behavior) Behavior->OnCaughtPranko();
    for (const auto& b : SecondaryBehaviors)
        if (b) b->OnCaughtPranko();
}

// Compares squared lengths, which avoids a square root. With a minimum of 1, a velocity of (0.6,
// 0, 0) gives 0.36 and counts as sneaking. The comparison is strict, so with a minimum of 0 only
// SneakFlag can make this true.
bool Pawn::IsSneaking() const {
    const engine::Vector3& v = Velocity;
    return SneakFlag || v.x * v.x + v.y * v.y + v.z * v.z < MinimumVelocitySquared;
}

void Pawn::Freeze() {
    // Pausing only sets a flag, so the speed has to be cleared separately.
    Velocity = {};
    PauseMovement();
}

void Pawn::SetHidden(bool hidden) {
    if (AnimController) AnimController->Hidden = hidden;
}

void Pawn::OnAnimationBackToStand() {
    if (Role() == PawnRole::Pranko) {
        // Back at standing with the passing mark still set, the zone goal and the clicked door are
        // dropped together with it, so none of the three carries over into the next walk.
        if (DonePassingToOtherZone && IsZDR2Path()) {
            GoZone.reset();
            DoorClicked.reset();
            DonePassingToOtherZone = false;
            engine::Log::Info("Tive de forçar DonePassingToOtherZone a False");
        }
        CheckForTheBlockWhenUsedItem();
    }
    ContinueMovement();
}

void Pawn::ReflectZone(engine::Reflector& r) { r.Field("Zone", Zone); }

void Pawn::Reflect(engine::Reflector& r) {
    Actor::Reflect(r);
    r.Field("Speed", Speed);
    r.Field("SneakFlag", SneakFlag);
    r.Field("SpeedSneaking", SpeedSneaking);
    r.Field("MinDistToNextMove", MinDistToNextMove);
    r.Field("AdjacentZonesEnabled", AdjacentZonesEnabled);
    // Set by the referee when the intro is over; a level without one places
    // its characters ready to start.
    r.Field("CanStart", CanStart);
    r.Field("ForceMagnitude", ForceMagnitude);
    r.Field("DoorForceMagnitude", DoorForceMagnitude);
    r.Field("RunningForceMagnitude", RunningForceMagnitude);
    r.Field("RunningDoorForceMagnitude", RunningDoorForceMagnitude);
    r.Field("DoorDistanceDelta", DoorDistanceDelta);
    r.Field("DebugPath", DebugPath);
    r.Field("DebugPathTexture", DebugPathTexture);
    r.Field("DebugMoveLocationTexture", DebugMoveLocationTexture);
    r.Field("ShouldLogPath", ShouldLogPath);
    r.Field("AnimController", AnimController);
    r.Field("PortalDownAnimation", PortalDownAnimation);
    r.Field("PortalUpAnimation", PortalUpAnimation);
    r.Field("PlayerHeightDelta", PlayerHeightDelta);
    r.Field("MovementPaused", MovementPaused);
    r.Field("PawnZ", PawnZ);
    r.Field("ZoneLevelThreshold", ZoneLevelThreshold);
    r.Field("ItemUseHeightThreshold", ItemUseHeightThreshold);
    r.Field("MinimumVelocitySquared", MinimumVelocitySquared);
    r.Field("HelloAnimation", HelloAnimation);
    r.Field("HelloAnimationZDR2", HelloAnimationZDR2);
    r.Field("DefaultAnimation", DefaultAnimation);
    r.Field("FearAnimationLeft", FearAnimationLeft);
    r.Field("FearAnimationRight", FearAnimationRight);
    r.Field("Interval", Interval);
    // RoutineBehavior, HitPawnAction and WaitInFearAction: the characters
    // with a routine add them (ReflectPawnRoutineFields).
    ReflectWorldFields(r);
}

}  // namespace zdr
