/*
 * Looks up an item's animations by state and loads their sheets at Start, either directly or
 * asynchronously. Since Start asks for each sheet, the lookups load nothing; they return the first
 * match, or null when there is none.
 */
#include "game/animation/ItemAnimationController.h"

namespace zdr {

// IgnoreAnimationType drops the type from the match. The result points into Animations, so it
// lasts only while that vector keeps its entries in place.
ItemAnimationInstance* ItemAnimationController::GetAnimation(ItemAnimationState animationState,
                                                             AnimationType animationType) {
    for (ItemAnimationInstance& a : Animations)
        if (a.Name == animationState && (IgnoreAnimationType || a.Type == animationType)) return &a;
    return nullptr;
}

ItemAnimationInstance* ItemAnimationController::GetAnimation(ItemAnimationState animationState) {
    for (ItemAnimationInstance& a : Animations)
        if (a.Name == animationState) return &a;
    return nullptr;
}

void ItemAnimationController::Start() {
    for (ItemAnimationInstance& a : Animations) {
        if (LoadTexturesAsynchronously)
            a.LoadTextureAsync(BaseAnimationPath, *this);
        else
            a.LoadTexture(BaseAnimationPath, *this);
    }
}

void ItemAnimationController::ForEachAnimation(const std::function<void(ItemAnimationInstance&)>& fn) {
    for (ItemAnimationInstance& a : Animations) fn(a);
}

void ItemAnimationController::Reflect(engine::Reflector& r) {
    AnimationControllerBase::Reflect(r);
    r.Field("Animations", Animations);
    r.Field("LoadTexturesAsynchronously", LoadTexturesAsynchronously);
}

}  // namespace zdr
