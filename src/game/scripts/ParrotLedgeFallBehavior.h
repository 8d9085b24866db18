#pragma once
#include "engine/math/Vector3.h"
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"
#include "game/scripts/LedgeLanding.h"

namespace zdr {

class Pawn;

// Grumbold falling off the ledge: from `StartFallIndex` on, his fall
// animation carries him down to the landing point.
class ParrotLedgeFallBehavior : public ActorBehavior {
public:
    AnimationState LedgeFallAnimation = AnimationState::CliffCrash;
    engine::Ref<Pawn> Grumbold;
    int StartFallIndex = 40;
    engine::Vector3 LandingPoint = LedgeLanding::DefaultPoint;
    bool IsInFallAnimation = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void Reflect(engine::Reflector& r) override;

private:
    double startedAt_ = 0;
};

}  // namespace zdr
