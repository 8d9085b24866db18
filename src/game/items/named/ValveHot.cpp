// The hot valve: Grumbold's routine resumes after an urgent run to it.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class ValveHot : public NamedRules {
public:
    bool RoutineResumesAfterUrgent() const override { return true; }
};

}  // namespace

void RegisterValveHot() { NamedRulesRegistry::Add("ValveHot", [] { return std::make_unique<ValveHot>(); }); }

}  // namespace zdr::named
