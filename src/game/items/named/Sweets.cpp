// The sweets: when he eats them tricked while the trick they lead to is set,
// he rushes to the other toilet, Zorna comes after him there, and it counts
// as one trick more.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/IGameInfo.h"
#include "game/items/TrickItem.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"
#include "game/world/Pawn.h"

namespace zdr::named {
namespace {

class Sweets : public NamedRules {
public:
    ZornaRule ZornaRuleAt() const override { return ZornaRule::StandLeft; }
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }

    void OnOwnTrickPlays(Item& self, Pawn* user) override {
        if (!user || user->Role() != PawnRole::Grumbold) return;
        const Item* toilet = self.LinkedTrickRushToilet.get();
        if (!toilet || !toilet->Tricked) return;
        IGameInfo* game = IGameInfo::Current();
        IItemNeighbour* grumbold = IItemNeighbour::Of(user);
        if (grumbold && !grumbold->SetToiletTarget(self.LinkedTrickRushToiletTarget.get()))
            engine::Log::Warning(self.gameObject().path(),
                                 ": Sweets: no LinkedTrickRushToiletTarget (or no ToiletAction of his); his toilet stays");
        if (Pawn* zorna = game ? game->GetZorna() : nullptr) self.PawnToAffectWhenTricked = zorna;
        self.PlayAngryAnimationAfterGoingToiletZDR2 = true;
        self.ExtraCoinLinkedTrickToiletBehavior211 = true;
        // Sweets set again after a repair were counted: their extra is not counted again either.
        if (game && !self.AlreadyTricked) game->TrickDone(self.GetTrickScore());
    }

    std::vector<FieldProblem> ContentProblems(const Item& self) const override {
        if (self.LinkedTrickRushToilet && !self.LinkedTrickRushToiletTarget)
            return {{"LinkedTrickRushToiletTarget", "not set; with its toilet set too he would run to the usual one"}};
        return {};
    }
};

}  // namespace

void RegisterSweets() { NamedRulesRegistry::Add("Sweets", [] { return std::make_unique<Sweets>(); }); }

}  // namespace zdr::named
