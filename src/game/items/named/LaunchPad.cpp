// The launch pad: repaired after its trick, it lets the rabbit out.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class LaunchPad : public NamedRules {
public:
    void OnRepair(Item& self) override {
        if (!self.Tricked) return;
        if (Item* rabbit = self.Rabbit206.get()) rabbit->gameObject().SetActive(true);
    }
};

}  // namespace

void RegisterLaunchPad() { NamedRulesRegistry::Add("LaunchPad", [] { return std::make_unique<LaunchPad>(); }); }

}  // namespace zdr::named
