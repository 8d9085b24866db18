// The pull kart: Zorna falls for its trick.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class PullKart : public NamedRules {
public:
    bool ZornaFallsForTrick() const override { return true; }
};

}  // namespace

void RegisterPullKart() { NamedRulesRegistry::Add("PullKart", [] { return std::make_unique<PullKart>(); }); }

}  // namespace zdr::named
