#pragma once
#include "engine/core/Ref.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;

// A mug on a tray: it leaves the tray while the tray's idle look lifts it and
// for good once the tricked look has thrown it.
class MugBehavior : public ActorBehavior {
public:
    engine::Ref<Item> Mug;

    void OnAdvanceFrame(int frameIndex) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
