#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/animation/ItemAnimationState.h"

namespace zdr {

class ItemAnimationController;

// A looping marker a level shows over something and hides again.
class ScriptMarker : public engine::Component {
public:
    engine::Ref<ItemAnimationController> Controller;  // found among the children at start

    void PlayAnimation(ItemAnimationState state);
    void StopAnimation();

    void Start() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
