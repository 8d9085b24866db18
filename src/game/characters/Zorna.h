#pragma once
#include "game/world/Pawn.h"

namespace zdr {

// Grumbold's companion in the second edition: her own routine; she never
// catches Pranko.
class Zorna : public Pawn {
public:
    float DelayStart = 1.5f;
    float DelayToiletBehavior211 = 0;
    engine::Ref<Pawn> targetPawn;

    PawnRole Role() const override { return PawnRole::Zorna; }

    void Start() override;
    void PlayDoorLeaveAnimation(Door* door) override;
    void PlayDoorEnterAnimation(Door* door) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
