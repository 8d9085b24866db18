/*
 * Shows or hides an item as a whole through its animation controller, or piece by piece through
 * its child renderers.
 */
#include "game/animation/ItemAnimationController.h"
#include "game/items/Item.h"

namespace zdr {

void Item::SetObjectHidden(bool hidden) {
    IsHidden = hidden;
    if (ItemAnimationController* controller = AnimController.get()) controller->Hidden = hidden;
}

void Item::SetChildRendererHidden(bool hidden) {
    // A tricked item switches its first two renderers, an untricked one only the first; a shorter
    // list ends the loop early.
    const std::size_t parts = IsTricked() ? 2 : 1;
    for (std::size_t i = 0; i < parts && i < ChildRenderers.size(); ++i)
        if (engine::GameObject* part = ChildRenderers[i].get()) part->SetActive(!hidden);
}

}  // namespace zdr
