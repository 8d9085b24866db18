#include "game/world/Item.h"

#include "engine/core/Scene.h"
#include "game/animation/ItemAnimationController.h"

namespace zdr {
namespace {

engine::GameObject* FindObjectNamed(const engine::Scene& scene, const std::string& name) {
    engine::GameObject* found = nullptr;
    scene.ForEachObject([&](engine::GameObject& g) {
        if (!found && g.name() == name && g.activeInHierarchy()) found = &g;
    });
    return found;
}

}  // namespace

void Item::SetObjectHidden(bool hidden) {
    IsHidden = hidden;
    if (ItemAnimationController* controller = AnimController.get()) controller->Hidden = hidden;
}

void Item::SetChildRendererHidden(bool hidden) {
    const std::size_t parts = IsTricked() ? 2 : 1;
    for (std::size_t i = 0; i < parts && i < ChildRenderers.size(); ++i)
        if (engine::GameObject* part = ChildRenderers[i].get()) part->SetActive(!hidden);
}

void Item::OnUserSequenceStep(PawnRole user, int index) {
    // The chair falls apart on its second element once its book was tricked.
    if (index == 2 && name() == "ChairAssembly") {
        engine::GameObject* book = FindObjectNamed(gameObject().scene(), "ChairAssemblyBook");
        Item* bookItem = book ? book->GetComponent<Item>() : nullptr;
        if (bookItem && bookItem->GotTricked) SetObjectHidden(true);
    }
    if (user == PawnRole::Grumbold || user == PawnRole::Mother) CurrentSequenceIndex = index;
}

}  // namespace zdr
