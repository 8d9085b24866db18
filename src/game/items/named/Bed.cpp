// The bed: in it Grumbold wakes to movement only, and an alarm does not send him off.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Bed : public NamedRules {
public:
    bool WakesToMovementOnly() const override { return true; }
    bool AlertsWhileUsed() const override { return false; }
};

}  // namespace

void RegisterBed() { NamedRulesRegistry::Add("Bed", [] { return std::make_unique<Bed>(); }); }

}  // namespace zdr::named
