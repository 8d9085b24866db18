/*
 * Switches the item's trick bar with the animation, on for sawing the sofa and off for the rest.
 */
#include "game/scripts/TrickProgressBarBehavior.h"

#include "engine/core/GameObject.h"
#include "game/animation/StateName.h"
#include "game/items/TrickItem.h"

namespace zdr {

void TrickProgressBarBehavior::PlayAnimation(std::string_view currentAnimation) {
    ActorBehavior::PlayAnimation(currentAnimation);
    TrickItem* item = Item.get();
    engine::GameObject* bar = item ? item->TrickProgressBar.get() : nullptr;
    if (currentAnimation == StateNameView(AnimationState::SawSofa)) {
        // IsPlaying limits this to the first of several SawSofa calls in a row, so a bar hidden
        // elsewhere meanwhile is not shown again.
        if (!IsPlaying && bar) bar->SetActive(true);
        IsPlaying = true;
    } else {
        if (bar) bar->SetActive(false);
        IsPlaying = false;
    }
}

void TrickProgressBarBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Item", Item);
    r.Field("IsPlaying", IsPlaying);
}

}  // namespace zdr
