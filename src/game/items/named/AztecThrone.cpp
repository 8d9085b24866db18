// The first temple throne: it and its linked throne take turns; when both are set it shows both tricked.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/items/named/NamedHelpers.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class AztecThrone : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnTrickAnimationEnds(Item& self) override { ThroneTricked(self, false); }
    void OnRepair(Item& self) override { ThroneRepaired(self); }
};

}  // namespace

void RegisterAztecThrone() { NamedRulesRegistry::Add("AztecThrone", [] { return std::make_unique<AztecThrone>(); }); }

}  // namespace zdr::named
