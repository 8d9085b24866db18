// The second temple throne: like the first, but when both are set the first one shows both tricked.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/items/named/NamedHelpers.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class AztecThrone2 : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnTrickAnimationEnds(Item& self) override { ThroneTricked(self, true); }
    void OnRepair(Item& self) override { ThroneRepaired(self); }
};

}  // namespace

void RegisterAztecThrone2() { NamedRulesRegistry::Add("AztecThrone2", [] { return std::make_unique<AztecThrone2>(); }); }

}  // namespace zdr::named
