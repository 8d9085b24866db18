// The bull's waiting place: once its linked trick is tricked, the routine skips an action.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class MechanicalBullWait : public NamedRules {
public:
    ZornaOwnRule ZornaOwnRuleAt() const override { return ZornaOwnRule::KeepWorkoutLoopWaits; }
    bool SkipsNextActionWhenLinkedTricked() const override { return true; }
};

}  // namespace

void RegisterMechanicalBullWait() { NamedRulesRegistry::Add("MechanicalBullWait", [] { return std::make_unique<MechanicalBullWait>(); }); }

}  // namespace zdr::named
