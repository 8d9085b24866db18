// The pinata: Grumbold reaching it ends Zorna's wait at the picnic.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Pinata : public NamedRules {
public:
    ZornaRule ZornaRuleAt() const override { return ZornaRule::EndPicnicWait; }
};

}  // namespace

void RegisterPinata() { NamedRulesRegistry::Add("Pinata", [] { return std::make_unique<Pinata>(); }); }

}  // namespace zdr::named
