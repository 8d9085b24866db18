// The beer: a while after its repair, left plain, it stands dirty on the grill.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/items/TrickItem.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Beer : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnTrickItemRepaired(Item& self) override {
        auto* beer = static_cast<TrickItem*>(&self);
        self.Invoke("BeerDirtyAfterRepair", 0.3, [beer] {
            if (beer->Tricked || beer->Primed) return;
            beer->IdleNormal = ItemAnimationState::BBQDirty;
            beer->PlayItemAnimation(beer->IdleNormal);
        });
    }
};

}  // namespace

void RegisterBeer() { NamedRulesRegistry::Add("Beer", [] { return std::make_unique<Beer>(); }); }

}  // namespace zdr::named
