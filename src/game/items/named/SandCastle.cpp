// The sand castle: Zorna lifts Grumbold out of it and he falls in one frame;
// where he steps out depends on which trick he fell for; the kid plays along.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/IGameInfo.h"
#include "game/items/TrickItem.h"
#include "game/world/IItemCompanion.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/NamedRulesRegistry.h"
#include "game/world/Pawn.h"

namespace zdr::named {
namespace {

IItemNeighbour* Grumbold() {
    IGameInfo* game = IGameInfo::Current();
    return IItemNeighbour::Of(game ? game->GetGrumbold() : nullptr);
}

bool IsGrumbold(const Pawn* pawn) { return pawn && pawn->Role() == PawnRole::Grumbold; }

class SandCastle : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    // Zorna's part comes with her hit, not with his use.
    bool AffectedPawnPlaysAtOnce() const override { return false; }

    void OnUseSequenceChoice(Item& self, Pawn*) override {
        IGameInfo* game = IGameInfo::Current();
        if (IItemCompanion* zorna = IItemCompanion::Of(game ? game->GetZorna() : nullptr);
            zorna && !zorna->SetHitSequenceStart(AnimationState::SandCastleLiftZorna) && !warned_) {
            warned_ = true;
            engine::Log::Warning(self.gameObject().path(),
                                 ": SandCastle: Zorna has no hit sequence to start with SandCastleLiftZorna");
        }
        if (IItemNeighbour* grumbold = Grumbold()) grumbold->SetFearAnimation(AnimationState::SandCastleFallOneFrame);
    }

    // Out of the linked trick or a plain use he steps out where he stands.
    void OnLinkedTrickPlayed(Item& self) override { StepOutInPlace(self); }
    std::optional<bool> OnPlainUse(Item& self, Pawn* pawn) override {
        if (IsGrumbold(pawn)) StepOutInPlace(self);
        return std::nullopt;
    }
    void OnOwnTrickPlays(Item& self, Pawn* pawn) override {
        if (!IsGrumbold(pawn)) return;
        self.GrumboldUseExitDelta.x = -0.9f;
        self.GrumboldUseItemExitDelta.x = 0.4f;
    }

    void OnGrumboldUseDone(Item& self) override {
        IItemNeighbour* grumbold = Grumbold();
        if (!grumbold) return;
        const Item* linked = self.LinkedItemTrick.get();
        const KidUse use = !self.IsTricked()                    ? KidUse::Normal
                           : linked && linked->IsTricked() ? KidUse::LinkedTrick
                                                           : KidUse::Tricked;
        grumbold->PlayKidUse(use);
    }

private:
    static void StepOutInPlace(Item& self) {
        self.GrumboldPrimeExitDelta.x = 0;
        self.GrumboldUseExitDelta.x = 0;
        self.GrumboldUseItemExitDelta.x = 0;
    }
    bool warned_ = false;
};

}  // namespace

void RegisterSandCastle() { NamedRulesRegistry::Add("SandCastle", [] { return std::make_unique<SandCastle>(); }); }

}  // namespace zdr::named
