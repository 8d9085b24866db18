// The bridge rail: the kid has a rule for it.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class BridgeRail : public NamedRules {
public:
    KidRule KidRuleAt() const override { return KidRule::Submarine; }
};

}  // namespace

void RegisterBridgeRail() { NamedRulesRegistry::Add("BridgeRail", [] { return std::make_unique<BridgeRail>(); }); }

}  // namespace zdr::named
