// The pillows: tricked, they send the pool deck's lesson on.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Pillows : public NamedRules {
public:
    bool IsDeckPillows() const override { return true; }
};

}  // namespace

void RegisterPillows() { NamedRulesRegistry::Add("Pillows", [] { return std::make_unique<Pillows>(); }); }

}  // namespace zdr::named
