// The hatch: the first repair turns it into a lock Pranko must pick, and that
// trick counts afresh; once that one is repaired too the hatch stays shut and
// Grumbold drops the visit after it.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/IGameInfo.h"
#include "game/items/TrickItem.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"
#include "game/world/Pawn.h"

namespace zdr::named {
namespace {

// Used both for the place FixedRoutinePlaces reports and for the action Shut removes, so the two
// cannot drift apart.
constexpr int kVisitAfterTheHatch = 4;

// Null when no game is current, so callers test the result before using it.
IItemNeighbour* Grumbold() {
    IGameInfo* game = IGameInfo::Current();
    return IItemNeighbour::Of(game ? game->GetGrumbold() : nullptr);
}

class Hatch : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    std::vector<RoutinePlace> FixedRoutinePlaces() const override {
        return {{PawnRole::Grumbold, kVisitAfterTheHatch, 1}};
    }

    // Dexterity.Enabled doubles as the stage marker. It is off at the first repair, so BecomeLock
    // runs and turns it on; the next repair finds it on and goes to Shut. The static_cast relies
    // on Carrier asking for a TrickItem.
    void OnRepair(Item& self) override {
        auto& hatch = static_cast<TrickItem&>(self);
        if (hatch.Dexterity.Enabled)
            Shut(hatch);
        else
            BecomeLock(hatch);
    }

    // Acts only in the lock stage and only with a linked trick; otherwise the hatch keeps its
    // angry animation and nothing is activated.
    void OnGrumboldAngry(Item& self) override {
        if (!self.Dexterity.Enabled) return;
        Item* linked = self.LinkedItemTrick.get();
        if (!linked) return;
        self.ItemAnimationWhenAngry = ItemAnimationState::N2TrickItemIdleFuckedup;
        linked->gameObject().SetActive(true);
    }

private:
    // UseOnce goes back on here after BecomeLock turned it off. With no Grumbold the hatch still
    // shuts and the routine step is skipped silently; only a refused removal is logged.
    static void Shut(TrickItem& hatch) {
        hatch.UseOnce = true;
        hatch.IdleNormal = ItemAnimationState::N2TrickItemIdleFuckedup;
        IItemNeighbour* grumbold = Grumbold();
        if (grumbold && !grumbold->RemoveRoutineActionAndStepBack(kVisitAfterTheHatch))
            engine::Log::Error(hatch.gameObject().path(), ": Hatch: Grumbold's routine has no action ",
                               kVisitAfterTheHatch, " to drop; it stays as it is");
    }

    // Rewrites the item in place, so the same hatch carries a second trick. Both idle looks become
    // the same state, so the idle look no longer depends on whether it is tricked. A missing or
    // empty use sequence only costs the opening look; the rest of the change still happens.
    static void BecomeLock(TrickItem& hatch) {
        hatch.IdleNormal = hatch.IdleTricked = ItemAnimationState::N2TrickItemPrimedNormal;
        if (hatch.GrumboldUseAnimation && !hatch.GrumboldUseAnimation->empty())
            (*hatch.GrumboldUseAnimation)[0] = AnimationState::HatchLook;
        else
            engine::Log::Warning(hatch.gameObject().path(), ": Hatch: no GrumboldUseAnimation to start with a look");
        if (IItemNeighbour* grumbold = Grumbold()) grumbold->HideInCurrentAction(&hatch);
        hatch.Animation = AnimationState::TakeOneFrameZDR2Down;
        // The lock is a trick of its own: it counts once more.
        hatch.AlreadyTricked = false;
        // Enabled also steers OnRepair and OnGrumboldAngry, so from here on they treat the hatch
        // as the lock.
        hatch.Dexterity.Enabled = hatch.Dexterity.TrickItem = true;
        hatch.UseOnce = false;
        hatch.GrumboldUseTrickedAnimation = hatch.GrumboldUseSecondTrickedAnimation;
        hatch.DeltaPrankoLocation.x = 1.5f;
        hatch.PrankoDeltaUseHeight = 0.7f;
        hatch.DeltaDescriptionLocation.x = 0;
    }
};

}  // namespace

void RegisterHatch() { NamedRulesRegistry::Add("Hatch", [] { return std::make_unique<Hatch>(); }); }

}  // namespace zdr::named
