// The turban shop: a repair makes it usable again.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class TurbanShop : public NamedRules {
public:
    void OnRepair(Item& self) override { self.Used = false; }
};

}  // namespace

void RegisterTurbanShop() { NamedRulesRegistry::Add("TurbanShop", [] { return std::make_unique<TurbanShop>(); }); }

}  // namespace zdr::named
