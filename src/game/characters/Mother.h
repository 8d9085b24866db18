#pragma once
#include "game/world/Pawn.h"

namespace zdr {

class Pranko;

// Grumbold's mother: she walks a routine of her own and catches Pranko too.
class Mother : public Pawn {
public:
    bool IsPlayingPrankoHit = false;
    engine::Ref<zdr::Pranko> Pranko;
    bool IgnorePranko = false;
    float DelayStart = 1.5f;

    PawnRole Role() const override { return PawnRole::Mother; }
    bool IgnoresPranko() const override { return IgnorePranko; }

    void Start() override;
    void PlayDoorLeaveAnimation(Door* door) override;
    void PlayDoorEnterAnimation(Door* door) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
