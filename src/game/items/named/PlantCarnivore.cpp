// The carnivorous plant: once tricked it takes a piranha as well, the
// piranha's trick angers him more and counts once more, and its repair takes
// the piranha off again.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/core/IGameInfo.h"
#include "game/items/TrickItem.h"
#include "game/world/InventoryType.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class PlantCarnivore : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnTrickAnimationEnds(Item& self) override {
        static_cast<TrickItem&>(self).CompoundRequiredInventory = InventoryType::IT2_Piranha;
    }
    // A plant already counted is not counted again, nor its piranha.
    void OnCompoundTrickPlayed(Item& self, Pawn*) override {
        if (!self.Tricked || !self.PlantCarnivoreExtraAnger || self.AlreadyTricked) return;
        if (IGameInfo* game = IGameInfo::Current()) game->TrickDone(self.GetTrickScore());
    }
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
