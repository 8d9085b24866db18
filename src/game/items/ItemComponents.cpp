#include "game/items/ItemComponents.h"

#include "engine/core/TypeRegistry.h"
#include "game/items/InventoryManager.h"
#include "game/items/Item.h"

namespace zdr {

void RegisterItemComponents() {
    engine::TypeRegistry::Register<Item>("Item");
    engine::TypeRegistry::Register<InventoryManager>("InventoryManager");
}

}  // namespace zdr
