#pragma once
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;

// Zorna at the ranch: the bull back after she crashes into it, her workout
// behind the fence, and the bull's controls drawn around her hit.
class Level213ZornaBehavior : public ActorBehavior {
public:
    engine::Ref<Item> Bull;
    engine::Ref<Item> BullControls;
    bool BullAux = false;
    bool ZornaHit = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
