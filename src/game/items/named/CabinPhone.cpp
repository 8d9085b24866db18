// The cabin phone: its alarm is urgent.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class CabinPhone : public NamedRules {
public:
    bool UrgentAlarm() const override { return true; }
};

}  // namespace

void RegisterCabinPhone() { NamedRulesRegistry::Add("CabinPhone", [] { return std::make_unique<CabinPhone>(); }); }

}  // namespace zdr::named
