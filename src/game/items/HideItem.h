#pragma once
#include "game/world/Item.h"

namespace zdr {

// A hiding place: Pranko hides in it and cannot be seen until he leaves.
class HideItem : public Item {
public:
    ItemAnimationState IdleAnim = ItemAnimationState::NONE;
    ItemAnimationState HideAnim = ItemAnimationState::NONE;
    AnimationState LeaveAnimation = AnimationState::Hide_Out;
    bool HidePranko = false;
    bool UseAfterAnimation = false;
    bool PrankoLeaving = false;

    HideItem() { Animation = AnimationState::Hide_In; }

    // Pranko comes out.
    void Leave();

    void Start() override;
    void InternalUse() override;
    bool ShouldUseAfterAnimationFinishes() override { return UseAfterAnimation; }
    void OnUseAnimationCompleted() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
