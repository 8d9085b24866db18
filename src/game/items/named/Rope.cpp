// The rope: a trick set once.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Rope : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnTrickSet(Item& self) override { self.UseOnce = true; }
    // Once he fell for it, a repair lets Pranko set it again.
    void OnTrickItemRepaired(Item& self) override {
        if (!self.GotTricked) return;
        self.GotTricked = false;
        self.UseOnce = false;
    }
};

}  // namespace

void RegisterRope() { NamedRulesRegistry::Add("Rope", [] { return std::make_unique<Rope>(); }); }

}  // namespace zdr::named
