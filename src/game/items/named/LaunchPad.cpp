// The launch pad: its linked trick counts one trick more; used plainly while
// that trick is set, it fires it; repaired after its trick, it lets the rabbit out.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/IGameInfo.h"
#include "game/items/TrickItem.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"
#include "game/world/Pawn.h"

namespace zdr::named {
namespace {

class LaunchPad : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }

    void OnLinkedTrickPlayed(Item& self) override {
        // A trick already counted is not counted again, its extra neither.
        if (self.AlreadyTricked) return;
        if (IGameInfo* game = IGameInfo::Current()) game->TrickDone(self.GetTrickScore());
    }

    std::optional<bool> OnPlainUse(Item& self, Pawn* pawn) override {
        if (!pawn || pawn->Role() != PawnRole::Grumbold || self.IsTricked()) return std::nullopt;
        auto& pad = static_cast<TrickItem&>(self);
        auto* linked = dynamic_cast<TrickItem*>(pad.LinkedItemTrick.get());
        if (!linked || !linked->IsTricked()) return std::nullopt;
        pad.harpoonAux = true;
        pad.PlayWithCallback(pawn, linked->GetUseTrickedAnimation(pawn));
        linked->PlayTrickedAnimation(pawn);
        return false;
    }

    void OnRepair(Item& self) override {
        if (!self.Tricked) return;
        if (Item* rabbit = self.Rabbit206.get()) rabbit->gameObject().SetActive(true);
    }
};

}  // namespace

void RegisterLaunchPad() { NamedRulesRegistry::Add("LaunchPad", [] { return std::make_unique<LaunchPad>(); }); }

}  // namespace zdr::named
