#pragma once
#include "engine/core/Ref.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;

// On Mother, by the pool: while she swims Grumbold watches before he uses
// the pool board; once she is out his watching lets go once and the board's
// sequences lose that step.
class Level207MotherBehavior : public ActorBehavior {
public:
    engine::Ref<Item> Poolboard;
    bool Aux = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
