// Zorna's beach mat: the kid has a rule for it.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class ZornaMatBeach : public NamedRules {
public:
    KidRule KidRuleAt() const override { return KidRule::BeachMat; }
};

}  // namespace

void RegisterZornaMatBeach() { NamedRulesRegistry::Add("ZornaMatBeach", [] { return std::make_unique<ZornaMatBeach>(); }); }

}  // namespace zdr::named
