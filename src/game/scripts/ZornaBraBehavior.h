#pragma once
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class SearchItem;

// Zorna hangs her bra on the shower rail and takes it back: it can be
// picked (and seen) only while it hangs there.
class ZornaBraBehavior : public ActorBehavior {
public:
    AnimationState PutAnimation = AnimationState::ZornaShowerPutBra;
    AnimationState TakeAnimation = AnimationState::ZornaShowerTakeBra;
    engine::Ref<SearchItem> TargetItem;

    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
