// Zorna's mat: the kid has a rule for it.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class ZornaMat : public NamedRules {
public:
    KidRule KidRuleAt() const override { return KidRule::Remote; }
};

}  // namespace

void RegisterZornaMat() { NamedRulesRegistry::Add("ZornaMat", [] { return std::make_unique<ZornaMat>(); }); }

}  // namespace zdr::named
