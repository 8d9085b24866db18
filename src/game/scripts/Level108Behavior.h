#pragma once
#include "engine/core/Ref.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class TrickItem;

// The sun lotion is in Grumbold's hand while he rubs it in: the bottle on the
// table goes at that frame and is back at his next animation.
class Level108Behavior : public ActorBehavior {
public:
    engine::Ref<TrickItem> SunLotion;
    bool SunLotionAux = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
