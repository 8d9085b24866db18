#pragma once
#include "engine/math/Vector3.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;
class Pawn;
class TrickItem;

// The antique shop with Zorna's kart: the greased kart pulls her a step,
// Grumbold waiting in fear steps back with the kart shown again, and a
// crashed vase with the jade necklace in it spills the necklace.
class Level204Behavior : public ActorBehavior {
public:
    engine::Ref<Pawn> Zorna;
    engine::Ref<Pawn> Grumbold;
    engine::Ref<Item> Kart;
    engine::Ref<TrickItem> JadeNeckless;
    engine::Vector3 ZornaNewPosition{-1, 0, 0};
    engine::Vector3 GrumPos{-1, 0, 0};
    bool GrumPosAux = false;
    bool IsJadeNecklessTricked = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
