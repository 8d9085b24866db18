/*
 * Holds the steps that several named rules share: checking where a used object came from, handing
 * out and refilling inventory, passing the turn between two linked thrones, finding scene objects
 * and reporting content problems. The throne pair works by swapping UseOnce and the colliders:
 * ThroneTricked turns this throne off and its linked one on, and ThroneRepaired reverses that.
 */
#include "game/items/named/NamedHelpers.h"

#include <utility>

#include "engine/core/Scene.h"
#include "game/world/IItemPlayer.h"
#include "game/world/Inventory.h"
#include "game/items/TrickItem.h"
#include "game/world/Item.h"

namespace zdr::named {

// False without an inventory object too, even when the source's name matches.
bool CameFrom(const UseCheck& check, const std::string& name) {
    return check.src && check.inv && check.src->name() == name;
}

void Give(IItemPlayer* player, std::shared_ptr<Inventory> inv) {
    if (player) player->AddInventory({std::move(inv)});
}

void RefillWithRat(Item* container) {
    if (!container || container->HasInventoryItems()) return;
    container->SetInventoryItems({std::make_shared<Inventory>(InventoryType::IT2_Rat, "MOUSE_NAME", "RAT2_DESC",
                                                              "SNAKE_INV_NAME", "SNAKE_INV_DESC", true)});
}

void ThroneTricked(Item& throne, bool linkedShows) {
    if (!throne.Throne212Behavior) return;
    Item* linked = throne.LinkedItemTrick.get();
    throne.UseOnce = true;
    throne.SetColliderEnabled(false);
    if (!linked) return;
    linked->UseOnce = true;
    linked->SetColliderEnabled(true);
    // Both flags must be set before the shared look plays; linkedShows only picks which throne
    // plays it.
    if (!throne.Tricked || !linked->Tricked) return;
    if (auto* shows = dynamic_cast<TrickItem*>(linkedShows ? linked : &throne)) shows->PlayItemAnimation(shows->IdleLinkedTricked);
}

// The throne must be a TrickItem, as the cast is unchecked. If the linked throne is still tricked,
// this one idles in its extra look; otherwise the ActivateItemTrick item, if it is a trick, is
// reset to untricked.
void ThroneRepaired(Item& throne) {
    auto& self = static_cast<TrickItem&>(throne);
    Item* linked = self.LinkedItemTrick.get();
    self.UseOnce = false;
    self.SetColliderEnabled(true);
    if (linked) {
        linked->UseOnce = false;
        linked->SetColliderEnabled(false);
    }
    if (linked && linked->Tricked) {
        self.IdleNormal = ItemAnimationState::N2TrickItemExtra1;
        self.PlayItemAnimation(self.IdleNormal);
    } else if (auto* other = dynamic_cast<TrickItem*>(self.ActivateItemTrick.get())) {
        other->Tricked = false;
        other->PlayItemAnimation(other->IdleNormal);
    }
}

engine::GameObject* FindObjectNamed(const engine::Scene& scene, const std::string& name) {
    engine::GameObject* found = nullptr;
    scene.ForEachObject([&](engine::GameObject& g) {
        // The walk goes on after a match, so the test on found is what keeps the first one.
        if (!found && g.name() == name && g.activeInHierarchy()) found = &g;
    });
    return found;
}

std::vector<NamedRules::FieldProblem> NeedsTrickItem(const char* field, const Item* named, const char* unset,
                                                     const char* what) {
    if (!named) return {{field, std::string("not set; ") + unset}};
    if (!named->IsTrickItem()) return {{field, named->gameObject().path() + " is not a trick item; " + what}};
    return {};
}

}  // namespace zdr::named
