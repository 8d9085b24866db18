// The live bull: repaired without Grumbold's repair animations, it stands primed
// again, and he only looks at it on his way.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/core/IGameInfo.h"
#include "game/items/TrickItem.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class LiveBull : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnRepair(Item& self) override {
        if (!self.FixWithoutAnimations) return;
        auto& bull = static_cast<TrickItem&>(self);
        if (bull.GrumboldUseAnimation && !bull.GrumboldUseAnimation->empty())
            (*bull.GrumboldUseAnimation)[0] = AnimationState::LookRight;
        else
            engine::Log::Warning(self.gameObject().path(), ": LiveBull: no GrumboldUseAnimation to start with a look");
        bull.IdleNormal = ItemAnimationState::N2TrickItemExtra1;
        bull.Primed = true;
        IGameInfo* game = IGameInfo::Current();
        if (IItemNeighbour* grumbold = IItemNeighbour::Of(game ? game->GetGrumbold() : nullptr))
            grumbold->StopHidingInCurrentAction();
    }
};

}  // namespace

void RegisterLiveBull() { NamedRulesRegistry::Add("LiveBull", [] { return std::make_unique<LiveBull>(); }); }

}  // namespace zdr::named
