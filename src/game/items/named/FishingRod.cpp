// The fishing rod: Zorna waits at the toilet until Grumbold's routine reaches it.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class FishingRod : public NamedRules {
public:
    ZornaRule ZornaRuleAt() const override { return ZornaRule::WC; }
};

}  // namespace

void RegisterFishingRod() { NamedRulesRegistry::Add("FishingRod", [] { return std::make_unique<FishingRod>(); }); }

}  // namespace zdr::named
