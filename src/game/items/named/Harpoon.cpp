// The harpoon: set off by a plain use of the item it is linked to, it makes
// Grumbold angry at itself once that use ends.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/items/TrickItem.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Harpoon : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    bool TakesAngerFromLinked(Item& self, Item& used) override {
        auto* trick = dynamic_cast<TrickItem*>(&used);
        if (!self.Tricked || !trick || !trick->harpoonAux) return false;
        trick->harpoonAux = false;
        return true;
    }
};

}  // namespace

void RegisterHarpoon() { NamedRulesRegistry::Add("Harpoon", [] { return std::make_unique<Harpoon>(); }); }

}  // namespace zdr::named
