#pragma once
#include "engine/core/Ref.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class TrickItem;

// The steak on the table goes as Grumbold eats it: the plate shows him eating
// and is empty from his next animation on.
class Level110Behavior : public ActorBehavior {
public:
    engine::Ref<TrickItem> SteakTable;
    bool LastWasEatingAnimation = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
