// The picnic on the boat: repaired without Grumbold's repair animations, the
// picnic is over; Zorna keeps working out and neither of them visits it again.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/IGameInfo.h"
#include "game/world/IItemCompanion.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

// Ends the picnic on a repair that has FixWithoutAnimations set: the object is switched off, then
// Zorna's and Grumbold's routines each lose the action at the index given here. FixedRoutinePlaces
// names the same indices that OnRepair removes, so both must change together.
constexpr int kGrumboldsPicnic = 3;
constexpr int kZornasPicnic = 1;

class BoatPicnic : public NamedRules {
public:
    ZornaOwnRule ZornaOwnRuleAt() const override { return ZornaOwnRule::KeepWorkout; }
    std::vector<RoutinePlace> FixedRoutinePlaces() const override {
        return {{PawnRole::Grumbold, kGrumboldsPicnic, 1}, {PawnRole::Zorna, kZornasPicnic, 1}};
    }
    void OnRepair(Item& self) override {
        // A repair with animations leaves the picnic and both routines as they are.
        if (!self.FixWithoutAnimations) return;
        // Comes before the game lookup, so the picnic disappears even when there is no current
        // game.
        self.gameObject().SetActive(false);
        IGameInfo* game = IGameInfo::Current();
        if (!game) return;
        if (IItemCompanion* zorna = IItemCompanion::Of(game->GetZorna())) {
            zorna->LoopSpareWorkout();
            // A refused removal is only logged; her spare workout is already looping and
            // Grumbold's routine is still handled.
            if (!zorna->RemoveRoutineActionsAndStepBack(kZornasPicnic, 1)) Refuse(self, "Zorna", kZornasPicnic);
        }
        if (IItemNeighbour* grumbold = IItemNeighbour::Of(game->GetGrumbold()))
            if (!grumbold->RemoveRoutineActionAndStepBack(kGrumboldsPicnic)) Refuse(self, "Grumbold", kGrumboldsPicnic);
    }

private:
    static void Refuse(const Item& self, const char* who, int index) {
        engine::Log::Error(self.gameObject().path(), ": BoatPicnic: ", who, "'s routine has no action ", index,
                           " to drop; it stays as it is");
    }
};

}  // namespace

void RegisterBoatPicnic() { NamedRulesRegistry::Add("BoatPicnic", [] { return std::make_unique<BoatPicnic>(); }); }

}  // namespace zdr::named
