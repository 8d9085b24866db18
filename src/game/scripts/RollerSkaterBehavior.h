#pragma once
#include "engine/math/Vector3.h"
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"
#include "game/scripts/SkateState.h"

namespace zdr {

class Item;
class Pawn;
class Zone;

// Grumbold on the roller skates Pranko left out: he rolls off, crashes
// through the window at `WindowX`, is out of sight for `FallDelay` seconds,
// comes back in at the entrance, gets his breath and shouts. He sees nothing
// while he is out of the window or on his way back.
class RollerSkaterBehavior : public ActorBehavior {
public:
    engine::Ref<Pawn> Grumbold;
    float WindowX = 0;
    // Seconds out of sight; every slide starts with the whole of it.
    float FallDelay = 0;
    engine::Ref<zdr::Zone> EntranceZone;
    engine::Vector3 EntranceLocation;
    engine::Ref<zdr::Zone> BreathZone;
    engine::Vector3 BreathLocation;
    float MinXDelta = 0.3f;
    engine::Vector3 Velocity;
    AnimationState FallAnimation = AnimationState::FallWindow;
    AnimationState BreathAnimation = AnimationState::Breath;
    int FallHideFrame = 0;
    int BreathEndFrame = 0;
    engine::Ref<Item> RollerSkater;
    engine::Ref<Item> Fish;
    SkateState State = SkateState::ESS_Skate;
    bool FishAux = false;

    // Placed still: the stunt begins with his slide.
    void Awake() override { SetEnabled(false); }
    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void OnAnimationSequenceEnded() override;
    bool CanSeePranko() override;
    void OnCaughtPranko() override;
    bool CanCheckSurpriseActionFar() override { return true; }
    void Update() override;
    void Reflect(engine::Reflector& r) override;

private:
    bool AtX(float x) const;
    void End();

    float fallDelayLeft_ = 0;
};

}  // namespace zdr
