// The bouquet: its trick spares Zorna two visits; its repair sends her back to
// the start of her routine, angrier and slower to the toilet, and spares
// Grumbold a visit.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/IItemCompanion.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"
#include "game/world/Pawn.h"

namespace zdr::named {
namespace {

// Changes the routines at two separate moments. When Grumbold plays the trick, Zorna loses the
// actions at indices 1 and 2; when the bouquet is repaired while tricked, Grumbold loses his
// action at index 1 and Zorna is prepared for a fresh start. FixedRoutinePlaces reports the same
// indices and counts that the removals use, so a change to one must be made in the other.
constexpr int kZornasVisits = 1;  // her two visits from here are dropped
constexpr int kGrumboldsVisit = 1;
constexpr float kToiletDelay = 4.8f;

class Bouquet : public NamedRules {
public:
    // Her hold at the captain's door ends once GotTricked is set; this reads that flag, not
    // Tricked, which OnRepair tests.
    bool HoldsZornaAtCaptainDoor(const Item& self) const override { return !self.GotTricked; }
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    std::vector<RoutinePlace> FixedRoutinePlaces() const override {
        return {{PawnRole::Zorna, kZornasVisits, 2}, {PawnRole::Grumbold, kGrumboldsVisit, 1}};
    }

    void OnOwnTrickPlays(Item& self, Pawn* pawn) override {
        // Another pawn playing the trick, or none, leaves Zorna's routine whole.
        if (!pawn || pawn->Role() != PawnRole::Grumbold) return;
        IGameInfo* game = IGameInfo::Current();
        IItemCompanion* zorna = IItemCompanion::Of(game ? game->GetZorna() : nullptr);
        if (zorna && !zorna->RemoveRoutineActionsAndStepBack(kZornasVisits, 2))
            engine::Log::Error(self.gameObject().path(), ": Bouquet: Zorna's routine has no actions ", kZornasVisits,
                               " and ", kZornasVisits + 1, " to drop; it stays as it is");
    }

    void OnRepair(Item& self) override {
        // Tricked must still be set when this is called; repairing a bouquet that is not tricked
        // changes nobody's routine.
        if (!self.Tricked) return;
        IGameInfo* game = IGameInfo::Current();
        if (!game) return;
        Pawn* zornaPawn = game->GetZorna();
        if (IItemCompanion* zorna = IItemCompanion::Of(zornaPawn)) {
            // An endless animation would never finish by itself, so its loop is ended before she
            // is sent back to the start.
            if (PawnAnimationController* c = zornaPawn->AnimController.get(); c && c->CurrentAnimation)
                c->CurrentAnimation->InfiniteLoop = false;
            // A new list is assigned instead of editing the old one, so anything else sharing the
            // old list keeps its contents.
            if (Item* first = zorna->RoutineItem(0))
                first->GrumboldUseAnimation = std::make_shared<std::vector<AnimationState>>(
                    std::vector<AnimationState>{AnimationState::LookAround, AnimationState::BucketLook});
        }
        if (IItemNeighbour* grumbold = IItemNeighbour::Of(game->GetGrumbold());
            grumbold && !grumbold->RemoveRoutineActionAndStepBack(kGrumboldsVisit))
            engine::Log::Error(self.gameObject().path(), ": Bouquet: Grumbold's routine has no action ",
                               kGrumboldsVisit, " to drop; it stays as it is");
        if (IItemCompanion* zorna = IItemCompanion::Of(zornaPawn)) {
            // Without a hit action there is only a warning; the toilet delay and the restart still
            // follow.
            if (!zorna->SetHitSequence({AnimationState::ZornaShipShowerAngry, AnimationState::HitPawn}))
                engine::Log::Warning(self.gameObject().path(), ": Bouquet: Zorna has no hit action to change");
            zorna->SetToiletDelay(kToiletDelay);
            // Comes last, so that the routine starts over with the new first animation, hit
            // sequence and toilet delay already in place.
            zorna->RestartRoutine();
        }
    }
};

}  // namespace

void RegisterBouquet() { NamedRulesRegistry::Add("Bouquet", [] { return std::make_unique<Bouquet>(); }); }

}  // namespace zdr::named
