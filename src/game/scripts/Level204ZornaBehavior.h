#pragma once
#include "engine/math/Vector3.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Pawn;

// Zorna at her kart: once she has hit Grumbold she stands by the kart with
// her day held, until he has mended it.
class Level204ZornaBehavior : public ActorBehavior {
public:
    engine::Ref<Pawn> Zorna;
    engine::Ref<Pawn> Grumbold;
    engine::Vector3 ZornaPos{-4.314246f, -3.751539f, -0.01f};
    bool HitPawnFlag = false;
    bool ZornaKartReady = false;
    bool GoBackToKart = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
