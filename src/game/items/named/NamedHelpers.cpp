#include "game/items/named/NamedHelpers.h"

#include <utility>

#include "engine/core/Scene.h"
#include "game/world/IItemPlayer.h"
#include "game/world/Inventory.h"
#include "game/world/Item.h"

namespace zdr::named {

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

engine::GameObject* FindObjectNamed(const engine::Scene& scene, const std::string& name) {
    engine::GameObject* found = nullptr;
    scene.ForEachObject([&](engine::GameObject& g) {
        if (!found && g.name() == name && g.activeInHierarchy()) found = &g;
    });
    return found;
}

}  // namespace zdr::named
