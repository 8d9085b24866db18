#pragma once
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;

// Zorna lays her towel over the kid's submarine: from then on it cannot be
// picked.
class ZornaSubmarineBehavior : public ActorBehavior {
public:
    engine::Ref<Item> Submarine;

    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
