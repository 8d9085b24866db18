// The football: usable again once it was alerted.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Football : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnAlerted(Item& self) override { self.CanUse = true; }
};

}  // namespace

void RegisterFootball() { NamedRulesRegistry::Add("Football", [] { return std::make_unique<Football>(); }); }

}  // namespace zdr::named
