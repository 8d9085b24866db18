#pragma once
#include "engine/core/Ref.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;

// The toilet roll is in Grumbold's hands while he uses it, so the one on the
// holder goes for those frames, every time he does.
class ToiletBehavior : public ActorBehavior {
public:
    engine::Ref<Item> Paper;

    void OnAdvanceFrame(int frameIndex) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
