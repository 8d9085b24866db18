// The live bull: repaired without Grumbold's repair animations, it stands primed
// again, and he only looks at it on his way; his anger at it shows its trick.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <vector>

#include "common/GUIDepth.h"
#include "engine/core/Log.h"
#include "game/animation/ItemAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/items/TrickItem.h"
#include "game/items/named/NamedHelpers.h"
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

    // His anger: the bull's trick shows in front of the items, and its linked one comes.
    void OnGrumboldAngry(Item& self) override {
        if (Item* linked = self.LinkedItemTrick.get()) linked->gameObject().SetActive(true);
        auto* shown = dynamic_cast<TrickItem*>(self.FixItemTrick.get());
        if (!shown) {
            engine::Log::Warning(self.gameObject().path(), ": LiveBull: its FixItemTrick is not a trick item; nothing shows its trick");
            return;
        }
        shown->IdleNormal = ItemAnimationState::N2TrickItemUseTricked;
        shown->PlayItemAnimation(shown->IdleNormal);
        if (ItemAnimationController* looks = shown->AnimController.get())
            looks->AnimationGUIDepth = static_cast<int>(GUIDepth::ItemsFront);
    }

    std::vector<FieldProblem> ContentProblems(const Item& self) const override {
        return NeedsTrickItem("FixItemTrick", self.FixItemTrick.get(), "his anger at the bull shows no trick",
                              "it cannot show the bull's trick");
    }
};

}  // namespace

void RegisterLiveBull() { NamedRulesRegistry::Add("LiveBull", [] { return std::make_unique<LiveBull>(); }); }

}  // namespace zdr::named
