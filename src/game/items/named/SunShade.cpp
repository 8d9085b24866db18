// The sun shade: the items that depend on it look for it by this rule.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class SunShade : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    ShadePart Shade() const override { return ShadePart::SunShade; }
};

}  // namespace

void RegisterSunShade() { NamedRulesRegistry::Add("SunShade", [] { return std::make_unique<SunShade>(); }); }

}  // namespace zdr::named
