// The pig: its repair also takes the trick off the keys it depends on, and
// while the keys are set but the milk is not, Grumbold is only surprised.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/items/TrickItem.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Pig : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnTrickItemRepaired(Item& self) override {
        auto& pig = static_cast<TrickItem&>(self);
        if (!pig.DependsPigKeys) return;
        if (Item* keys = pig.PigKeys.get()) {
            keys->Tricked = false;
            keys->Primed = false;
        }
    }
    bool SurprisesInsteadOfUse(Item& self) override {
        auto& pig = static_cast<TrickItem&>(self);
        const Item* keys = pig.PigKeys.get();
        const Item* milk = pig.PigMilk.get();
        return pig.DependsPigKeys && keys && keys->Primed && keys->Tricked && !(milk && milk->Tricked);
    }
};

}  // namespace

void RegisterPig() { NamedRulesRegistry::Add("Pig", [] { return std::make_unique<Pig>(); }); }

}  // namespace zdr::named
