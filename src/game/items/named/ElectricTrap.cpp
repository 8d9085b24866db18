// The electric trap: a repair stills it where it stands.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/animation/ItemAnimationController.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class ElectricTrap : public NamedRules {
public:
    bool StopsLooksOnRepair(Item& self) override {
        if (ItemAnimationController* c = self.AnimController.get()) c->SetEnabled(false);
        return true;
    }
};

}  // namespace

void RegisterElectricTrap() { NamedRulesRegistry::Add("ElectricTrap", [] { return std::make_unique<ElectricTrap>(); }); }

}  // namespace zdr::named
