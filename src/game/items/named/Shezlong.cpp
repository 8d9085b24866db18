// The deck chair under the sun shade: the items that depend on the shade look
// for it by this rule.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Shezlong : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    ShadePart Shade() const override { return ShadePart::DeckChair; }
};

}  // namespace

void RegisterShezlong() { NamedRulesRegistry::Add("Shezlong", [] { return std::make_unique<Shezlong>(); }); }

}  // namespace zdr::named
