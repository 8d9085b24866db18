// The mechanical bull's controls: repaired after his fall, Grumbold skips the two
// actions the ride would have taken.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/core/IGameInfo.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

// Feeds both StepsPastItsAction and the shift in OnRepair. The error text below spells the number
// out as a word, so it has to be changed along with this value.
constexpr int kActionsTheRideTakes = 2;

class MechanicalBullControls : public NamedRules {
public:
    int StepsPastItsAction() const override { return kActionsTheRideTakes; }
    // A repair without a trick leaves the routine alone, as does a missing Grumbold. ShiftRoutine
    // reports failure by returning false, which is logged and not retried, so the repair itself
    // goes on regardless.
    void OnRepair(Item& self) override {
        if (!self.Tricked) return;
        IGameInfo* game = IGameInfo::Current();
        IItemNeighbour* grumbold = IItemNeighbour::Of(game ? game->GetGrumbold() : nullptr);
        if (!grumbold) return;
        if (!grumbold->ShiftRoutine(kActionsTheRideTakes))
            engine::Log::Error(self.gameObject().path(),
                               ": MechanicalBullControls: Grumbold's routine has no action two ahead; it stays as it is");
    }
};

}  // namespace

void RegisterMechanicalBullControls() {
    NamedRulesRegistry::Add("MechanicalBullControls", [] { return std::make_unique<MechanicalBullControls>(); });
}

}  // namespace zdr::named
