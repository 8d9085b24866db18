// The first-aid box: the key unlocks it and moves it aside, and it primes at once.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>

#include "game/world/Inventory.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class FirstAid : public NamedRules {
public:
    std::optional<bool> OnUseCheck(UseCheckPoint at, UseCheck& c) override {
        if (at != UseCheckPoint::Start || !c.inv || !c.src || c.inv->Type != InventoryType::IT_Key) return std::nullopt;
        c.item.SetPosition(c.item.position() + c.item.FirstAidDeltaPosition);
        c.item.Locked = false;
        c.item.PrankoPrime(c.pranko);
        return true;
    }
};

}  // namespace

void RegisterFirstAid() { NamedRulesRegistry::Add("FirstAid", [] { return std::make_unique<FirstAid>(); }); }

}  // namespace zdr::named
