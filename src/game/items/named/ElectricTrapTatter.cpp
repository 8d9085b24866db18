// The electric trap: Pranko primes it by hand.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class ElectricTrapTatter : public NamedRules {
public:
    bool PrimedByHand() const override { return true; }
};

}  // namespace

void RegisterElectricTrapTatter() { NamedRulesRegistry::Add("ElectricTrapTatter", [] { return std::make_unique<ElectricTrapTatter>(); }); }

}  // namespace zdr::named
