#pragma once
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;
class TrickItem;

// The bazaar's magician and his floating platform: with both tricks ready
// his hover brings on the magician's trick; the kid and the rake come back
// after the crashes that hide them.
class IndianPlatformBehavior : public ActorBehavior {
public:
    engine::Ref<Item> Kid;
    engine::Ref<Item> IndianPlatform;
    engine::Ref<Item> ArmsBowl;
    engine::Ref<Item> Rake;
    engine::Ref<TrickItem> Magician;
    bool IsFallingPlatform = false;
    bool RakeAux = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
