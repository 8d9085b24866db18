// The watering can: Grumbold's routine resumes after an urgent run to it, and once its action
// is removed the can's action comes second in his routine.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class WateringCan : public NamedRules {
public:
    bool RoutineResumesAfterUrgent() const override { return true; }
    bool MovesUpInRoutine() const override { return true; }
};

}  // namespace

void RegisterWateringCan() { NamedRulesRegistry::Add("WateringCan", [] { return std::make_unique<WateringCan>(); }); }

}  // namespace zdr::named
