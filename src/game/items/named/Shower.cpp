// The shower: once it has caught Grumbold, Zorna's animation loops on at the captain's door.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Shower : public NamedRules {
public:
    bool HoldsZornaAtCaptainDoor(const Item& self) const override { return self.GotTricked; }
};

}  // namespace

void RegisterShower() { NamedRulesRegistry::Add("Shower", [] { return std::make_unique<Shower>(); }); }

}  // namespace zdr::named
