// The glass: Zorna's routine reaching it loops the animation held for her.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Glass : public NamedRules {
public:
    ZornaOwnRule ZornaOwnRuleAt() const override { return ZornaOwnRule::LoopHeld; }
};

}  // namespace

void RegisterGlass() { NamedRulesRegistry::Add("Glass", [] { return std::make_unique<Glass>(); }); }

}  // namespace zdr::named
