// The carnivorous plant: its repair takes the piranha off again.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/items/TrickItem.h"
#include "game/world/InventoryType.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class PlantCarnivore : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnRepair(Item& self) override {
        auto& plant = static_cast<TrickItem&>(self);
        if (plant.CompoundTricked)
            plant.CompoundTricked = false;
        else
            plant.CompoundRequiredInventory = InventoryType::IT_NONE;
    }
};

}  // namespace

void RegisterPlantCarnivore() { NamedRulesRegistry::Add("PlantCarnivore", [] { return std::make_unique<PlantCarnivore>(); }); }

}  // namespace zdr::named
