#pragma once
#include "engine/math/Vector3.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;
class Pawn;

// Grumbold's dive from the pool board: the board springs away under him,
// and a sprung board throws him into the awning, which comes down with its
// pole. With Mother in the pool a sprung board lands him on her.
class PoolJumpBehavior : public ActorBehavior {
public:
    engine::Ref<Item> PoolBoard;
    engine::Ref<Item> PoolAwning;
    engine::Ref<Item> Pole;
    engine::Ref<Pawn> Mother;
    engine::Ref<Pawn> Grumbold;
    // Where he stands after landing on Mother.
    engine::Vector3 GrumPos{-3.2f, 1.2f, 0};
    bool LastAnimationLinked = false;
    bool PoolAwningAux = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
