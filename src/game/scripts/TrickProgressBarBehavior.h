#pragma once
#include "engine/core/Ref.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class TrickItem;

// Pranko's long trick (sawing the sofa): the item's trick bar shows while he
// plays it and goes with any other animation.
class TrickProgressBarBehavior : public ActorBehavior {
public:
    engine::Ref<TrickItem> Item;
    bool IsPlaying = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
