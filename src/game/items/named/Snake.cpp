// The snake: the mouse primed on it turns into the snake and its box gets a rat again; once
// that happened, the mouse carrying a rat is primed on it too.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>

#include "game/items/named/NamedHelpers.h"
#include "game/world/Inventory.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Snake : public NamedRules {
public:
    std::optional<bool> OnUseCheck(UseCheckPoint at, UseCheck& c) override {
        if (at == UseCheckPoint::Start && CameFrom(c, "Mouse") && c.inv->Type == InventoryType::IT2_Rat && fedOnce_)
            c.src->SetPrimed(true);
        if (at == UseCheckPoint::SourcePrimed) {
            fedOnce_ = true;
            c.item.SetPrimed(true);
            c.inv->ChangeType(InventoryType::IT2_Snake, false);
            RefillWithRat(c.src->InventoryToAdd.get());
        }
        return std::nullopt;
    }

private:
    bool fedOnce_ = false;
};

}  // namespace

void RegisterSnake() { NamedRulesRegistry::Add("Snake", [] { return std::make_unique<Snake>(); }); }

}  // namespace zdr::named
