// The plant: removed from the routine, it counts as tricked.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Plant : public NamedRules {
public:
    void OnActionRemoved(Item& self) override { self.Tricked = true; }
};

}  // namespace

void RegisterPlant() { NamedRulesRegistry::Add("Plant", [] { return std::make_unique<Plant>(); }); }

}  // namespace zdr::named
