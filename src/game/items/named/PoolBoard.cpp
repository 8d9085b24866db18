// The pool's diving board: with its linked trick set, Grumbold waits in plain
// fear for whoever comes to hit him.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/core/IGameInfo.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class PoolBoard : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnUseSequenceChoice(Item& self, Pawn*) override {
        const Item* linked = self.LinkedItemTrick.get();
        if (!linked || !linked->IsTricked()) return;
        IGameInfo* game = IGameInfo::Current();
        if (IItemNeighbour* grumbold = IItemNeighbour::Of(game ? game->GetGrumbold() : nullptr))
            grumbold->SetFearAnimation(AnimationState::WaitInFear);
    }
};

}  // namespace

void RegisterPoolBoard() { NamedRulesRegistry::Add("PoolBoard", [] { return std::make_unique<PoolBoard>(); }); }

}  // namespace zdr::named
