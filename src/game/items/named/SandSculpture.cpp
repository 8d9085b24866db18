// The kid's sand sculpture: the kid's item plays along with Grumbold's use.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/items/TrickItem.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class SandSculpture : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnGrumboldUseDone(Item& self) override {
        auto& sculpture = static_cast<TrickItem&>(self);
        TrickItem* kid = sculpture.Kid.get();
        if (!kid) return;
        kid->PlayItemSequence(sculpture.IsTricked() ? kid->UseTrickedSequence : kid->UseNormalSequence);
    }
};

}  // namespace

void RegisterSandSculpture() {
    NamedRulesRegistry::Add("SandSculpture", [] { return std::make_unique<SandSculpture>(); });
}

}  // namespace zdr::named
