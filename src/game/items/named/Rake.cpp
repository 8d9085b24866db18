// The rake: it takes its second object only once it is set; the kid has a rule for it.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Rake : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    std::optional<bool> OnUseCheck(UseCheckPoint at, UseCheck& c) override {
        if (at != UseCheckPoint::CompoundArrives || c.item.Tricked) return std::nullopt;
        c.item.ShowItemTooltip(c.item.HideString);
        return false;
    }
    KidRule KidRuleAt() const override { return KidRule::Crying; }
};

}  // namespace

void RegisterRake() { NamedRulesRegistry::Add("Rake", [] { return std::make_unique<Rake>(); }); }

}  // namespace zdr::named
