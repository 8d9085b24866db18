// The mechanical bull: Zorna falls for its trick.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class MechanicalBull : public NamedRules {
public:
    bool ZornaFallsForTrick() const override { return true; }
};

}  // namespace

void RegisterMechanicalBull() { NamedRulesRegistry::Add("MechanicalBull", [] { return std::make_unique<MechanicalBull>(); }); }

}  // namespace zdr::named
