// The bowl of arms: the mouse carrying the snake is primed on it.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>

#include "game/items/named/NamedHelpers.h"
#include "game/world/Inventory.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class ArmsBowl : public NamedRules {
public:
    std::optional<bool> OnUseCheck(UseCheckPoint at, UseCheck& c) override {
        if (at == UseCheckPoint::Start && CameFrom(c, "Mouse") && c.inv->Type == InventoryType::IT2_Snake)
            c.src->SetPrimed(true);
        return std::nullopt;
    }
};

}  // namespace

void RegisterArmsBowl() { NamedRulesRegistry::Add("ArmsBowl", [] { return std::make_unique<ArmsBowl>(); }); }

}  // namespace zdr::named
