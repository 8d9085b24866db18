// The shell: with Zorna about, her hit on Grumbold starts with the hit itself
// and he waits for it in plain fear.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/IGameInfo.h"
#include "game/world/IItemCompanion.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Shell : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnUseSequenceChoice(Item& self, Pawn*) override {
        IGameInfo* game = IGameInfo::Current();
        IItemCompanion* zorna = IItemCompanion::Of(game ? game->GetZorna() : nullptr);
        if (!zorna) return;
        if (!zorna->SetHitSequenceStart(AnimationState::HitPawn) && !warned_) {
            warned_ = true;
            engine::Log::Warning(self.gameObject().path(), ": Shell: Zorna has no hit sequence to start with HitPawn");
        }
        if (IItemNeighbour* grumbold = IItemNeighbour::Of(game->GetGrumbold()))
            grumbold->SetFearAnimation(AnimationState::WaitInFear);
    }

private:
    bool warned_ = false;
};

}  // namespace

void RegisterShell() { NamedRulesRegistry::Add("Shell", [] { return std::make_unique<Shell>(); }); }

}  // namespace zdr::named
