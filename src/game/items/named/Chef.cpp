// The chef: when his trick brings another one along, the trick repaired with
// his goes out of view as Grumbold's anger starts.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/items/TrickItem.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Chef : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnAngerStarts(Item& self) override {
        if (!static_cast<TrickItem&>(self).ActivateItemTrick) return;
        if (Item* fix = self.FixItemTrick.get()) fix->SetObjectHidden(true);
    }
};

}  // namespace

void RegisterChef() { NamedRulesRegistry::Add("Chef", [] { return std::make_unique<Chef>(); }); }

}  // namespace zdr::named
