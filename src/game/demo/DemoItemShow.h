#pragma once
#include "engine/core/Component.h"
#include "game/animation/ItemAnimationState.h"

namespace zdr {

class ItemAnimationController;

// Keeps an item's picture alive until the item rules exist: plays `Idle` on
// the item controller of its object (or below it) and, every `Every`
// seconds, `Flourish` once, then `Idle` again. A showcase driver only.
class DemoItemShow : public engine::Component {
public:
    ItemAnimationState Idle = ItemAnimationState::NONE;
    ItemAnimationState Flourish = ItemAnimationState::NONE;
    float FirstAfter = 3;
    float Every = 0;  // 0: the flourish never plays
    int Flourishes = 0;  // played so far (shown in dumps)

    void Start() override;
    void Reflect(engine::Reflector& r) override;

private:
    engine::Routine Show();

    engine::Ref<ItemAnimationController> controller_;
};

}  // namespace zdr
