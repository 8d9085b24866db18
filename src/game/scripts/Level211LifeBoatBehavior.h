#pragma once
#include "game/core/ActorBehavior.h"

namespace zdr {

class TrickItem;

// The ferry's life boat: a catch while Grumbold is at it leaves it shown in
// its plain look for the rest of the level.
class Level211LifeBoatBehavior : public ActorBehavior {
public:
    engine::Ref<TrickItem> LifeBoat;
    bool CaughtPranko = false;

    void OnCaughtPranko() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
