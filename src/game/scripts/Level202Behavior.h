#pragma once
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;

// The ship's bridge: once Grumbold has leant on the rail or walked off it,
// the rail stands again when his sequence is over.
class Level202Behavior : public ActorBehavior {
public:
    engine::Ref<Item> BridgeRail;
    bool ToggleBridgeLook = false;
    bool ToggleBridgeLeave = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAnimationSequenceEnded() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
