#pragma once
#include "engine/core/Ref.h"
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"

namespace engine {
class GameObject;
}

namespace zdr {

class TrickItem;

// The shower scrubbed with bucket and cloth: the bucket comes out once and
// from then on priming the shower plays its normal use; the cloth comes out
// with its own animation; the last one sends Zorna straight under the shower.
class WashbucketBehavior : public ActorBehavior {
public:
    engine::Ref<engine::GameObject> Washbucket;
    engine::Ref<engine::GameObject> Cloth;
    engine::Ref<TrickItem> Shower;
    // Scene values; the defaults only keep an unset one from matching a walk.
    AnimationState BucketAnimation = AnimationState::ZornaShipShowerBucket;
    AnimationState ClothAnimation = AnimationState::ZornaShipShowerSwiffer;
    AnimationState EndAnimation = AnimationState::ZornaShipShowerAngry;

    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
