#pragma once
#include "engine/core/Ref.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class TrickItem;

// The chair Grumbold assembles: with the wrong manual slipped in, his
// electric go ends in sawing; when he finds nothing wrong, the chair stands
// there half built again.
class Level113Behavior : public ActorBehavior {
public:
    engine::Ref<TrickItem> Chair;
    engine::Ref<TrickItem> ChairBook;
    bool ChairAngryAux = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
