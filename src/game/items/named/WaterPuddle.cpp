// The puddle: each change of its priming mirrors its use points, and after its use
// Grumbold's final positions are checked again.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class WaterPuddle : public NamedRules {
public:
    bool OnPrimeChanged(Item& self) override {
        self.DeltaLocation = self.DeltaLocation * -1.0f;
        self.FinalDeltaLocationNormal = self.FinalDeltaLocationNormal * -1.0f;
        return true;
    }
    // A repair puts the water back without moving its use points again.
    void OnRepair(Item& self) override { self.Primed = true; }
    bool ChecksFinalPositionsAfterUse() const override { return true; }
};

}  // namespace

void RegisterWaterPuddle() { NamedRulesRegistry::Add("WaterPuddle", [] { return std::make_unique<WaterPuddle>(); }); }

}  // namespace zdr::named
