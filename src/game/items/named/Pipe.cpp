// The pipe: its collider follows Grumbold's priming; a repair leaves it hidden.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Pipe : public NamedRules {
public:
    void OnGrumboldToggledPrime(Item& self) override {
        if (!self.Primed) self.SetColliderEnabled(false);
    }
    bool ShowsAgainOnRepair() const override { return false; }
    void OnGrumboldPrimeStarts(Item& self) override {
        if (self.Primed) self.SetColliderEnabled(true);
    }
};

}  // namespace

void RegisterPipe() { NamedRulesRegistry::Add("Pipe", [] { return std::make_unique<Pipe>(); }); }

}  // namespace zdr::named
