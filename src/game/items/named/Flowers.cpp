// The flowers: cut with what they need, they prime and give Pranko his penknife back.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>

#include "game/items/named/NamedHelpers.h"
#include "game/world/Inventory.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Flowers : public NamedRules {
public:
    // Answers only at the Start point, and only while the flowers are untricked and the object in
    // hand is the one RequiredInventory names; in other cases nullopt leaves the check undecided.
    // A null player still primes the flowers and returns true, since Give then does nothing.
    std::optional<bool> OnUseCheck(UseCheckPoint at, UseCheck& c) override {
        Item& self = c.item;
        if (at != UseCheckPoint::Start || !self.PickUpObjectWithoutSceneObject || self.TrickedItem || !c.inv ||
            c.inv->Type != self.RequiredInventory)
            return std::nullopt;
        // Set before PrankoPrime, so the new type is already in place when the priming runs.
        self.PrimedInventoryType = InventoryType::IT2_Flowers;
        self.PrankoPrime(c.pranko);
        Give(c.player, std::make_shared<Inventory>(InventoryType::IT2_Knife, "PENKNIFE2_NAME", "PENKNIFE2_DESC",
                                                   "FLOWERS_NAME", "FLOWERS_INV_DESC", "", false, true));
        return true;
    }
};

}  // namespace

void RegisterFlowers() { NamedRulesRegistry::Add("Flowers", [] { return std::make_unique<Flowers>(); }); }

}  // namespace zdr::named
