// The life boat: Zorna stands up until Grumbold's routine reaches it.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class LifeBoat : public NamedRules {
public:
    ZornaRule ZornaRuleAt() const override { return ZornaRule::StandUp; }
};

}  // namespace

void RegisterLifeBoat() { NamedRulesRegistry::Add("LifeBoat", [] { return std::make_unique<LifeBoat>(); }); }

}  // namespace zdr::named
