#pragma once
#include "engine/core/Ref.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;

// The teeth and the pig (on Grumbold): the pig he feeds is off its place
// until his next animation, and when he takes his tricked teeth out of the
// glass later in his day, the glass is left empty at that very frame.
class Level109Behavior : public ActorBehavior {
public:
    static constexpr int TeethFrame = 5;

    engine::Ref<Item> Teeth;
    engine::Ref<Item> Pig;
    bool TeethAux = false;
    bool PigAux = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
