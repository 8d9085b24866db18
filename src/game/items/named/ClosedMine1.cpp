// The closed mine: primed, it gives Pranko the crowbar and makes way for the open mine.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>

#include "game/items/named/NamedHelpers.h"
#include "game/world/Inventory.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

// Acts at the SourcePrimed point of a use check: Pranko gets the crowbar, this mine is switched
// off and the linked one switched on. Its answer is nullopt at every point, so it adds effects
// without deciding the check itself.
class ClosedMine1 : public NamedRules {
public:
    std::optional<bool> OnUseCheck(UseCheckPoint at, UseCheck& c) override {
        if (at != UseCheckPoint::SourcePrimed) return std::nullopt;
        Give(c.player, std::make_shared<Inventory>(InventoryType::IT2_Crowbar, "CROWBAR_NAME", "CROWBAR_DESC",
                                                   "TNT_NAME", "TNT_DESC", true));
        c.item.gameObject().SetActive(false);
        // The link is optional; without it the closed mine still goes and nothing takes its place.
        if (Item* linked = c.item.LinkedItemTrick.get()) linked->gameObject().SetActive(true);
        return std::nullopt;
    }
};

}  // namespace

void RegisterClosedMine1() { NamedRulesRegistry::Add("ClosedMine1", [] { return std::make_unique<ClosedMine1>(); }); }

}  // namespace zdr::named
