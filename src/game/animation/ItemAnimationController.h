#pragma once
#include <vector>

#include "game/animation/AnimationControllerBase.h"

namespace zdr {

// An item's controller: all its sheets load when the scene starts.
class ItemAnimationController : public AnimationControllerBase<ItemAnimationState> {
public:
    std::vector<ItemAnimationInstance> Animations;  // not resized once the scene runs
    bool LoadTexturesAsynchronously = false;

    ItemAnimationInstance* GetAnimation(ItemAnimationState animationState, AnimationType animationType) override;
    ItemAnimationInstance* GetAnimation(ItemAnimationState animationState) override;

    // Loads the sheets before the actors' own starts (execution order).
    void Start() override;
    void Reflect(engine::Reflector& r) override;

protected:
    void ForEachAnimation(const std::function<void(ItemAnimationInstance&)>& fn) override;
};

}  // namespace zdr
