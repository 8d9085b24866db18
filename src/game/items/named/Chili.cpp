// The chili: an urgent run to it waits at the door Grumbold left by.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Chili : public NamedRules {
public:
    bool UrgentRunWaitsAtDoor() const override { return true; }
    bool AngerEndsAtTheDirt() const override { return true; }
};

}  // namespace

void RegisterChili() { NamedRulesRegistry::Add("Chili", [] { return std::make_unique<Chili>(); }); }

}  // namespace zdr::named
