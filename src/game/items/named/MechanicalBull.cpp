// The mechanical bull: Zorna falls for its trick; Grumbold's first anger at it
// brings out the coins and its linked trick.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/IGameInfo.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class MechanicalBull : public NamedRules {
public:
    bool ZornaFallsForTrick() const override { return true; }
    void OnGrumboldAngry(Item& self) override {
        Item* linked = self.LinkedItemTrick.get();
        if (!linked) return;
        IGameInfo* game = IGameInfo::Current();
        IItemNeighbour* grumbold = IItemNeighbour::Of(game ? game->GetGrumbold() : nullptr);
        if (!grumbold || grumbold->ShowsCoins()) return;
        grumbold->SetShowCoins();
        linked->gameObject().SetActive(true);
    }
};

}  // namespace

void RegisterMechanicalBull() { NamedRulesRegistry::Add("MechanicalBull", [] { return std::make_unique<MechanicalBull>(); }); }

}  // namespace zdr::named
