// The spot where Zorna stands still: Zorna falls for its trick.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class ZornaStandStill : public NamedRules {
public:
    bool ZornaFallsForTrick() const override { return true; }
};

}  // namespace

void RegisterZornaStandStill() { NamedRulesRegistry::Add("ZornaStandStill", [] { return std::make_unique<ZornaStandStill>(); }); }

}  // namespace zdr::named
