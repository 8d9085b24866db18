#include "game/items/ItemComponents.h"

#include "engine/core/TypeRegistry.h"
#include "game/items/Item.h"

namespace zdr {

void RegisterItemComponents() {
    engine::TypeRegistry::Register<Item>("Item");
}

}  // namespace zdr
