// The pull kart: Zorna falls for its trick, and waits in it, fiddling while it is tricked.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class PullKart : public NamedRules {
public:
    bool ZornaFallsForTrick() const override { return true; }
    void OnTrickAnimationEnds(Item& self) override {
        if (self.Tricked) ZornaPlays(AnimationState::RickshawWaitManip);
    }
    void OnRepair(Item& self) override {
        if (self.Tricked) ZornaPlays(AnimationState::RickshawWait);
    }

private:
    // A level without Zorna has nobody in the kart.
    static void ZornaPlays(AnimationState anim) {
        IGameInfo* game = IGameInfo::Current();
        Pawn* zorna = game ? game->GetZorna() : nullptr;
        if (zorna && zorna->AnimController) zorna->AnimController->PlayLoopingAnimation(anim);
    }
};

}  // namespace

void RegisterPullKart() { NamedRulesRegistry::Add("PullKart", [] { return std::make_unique<PullKart>(); }); }

}  // namespace zdr::named
