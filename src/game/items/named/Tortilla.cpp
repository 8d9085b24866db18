// The tortilla: its compound trick counts one trick more.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/core/IGameInfo.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Tortilla : public NamedRules {
public:
    ZornaRule ZornaRuleAt() const override { return ZornaRule::LoopCurrent; }
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnCompoundTrickPlayed(Item& self, Pawn*) override {
        // A trick already counted is not counted again, its extra neither.
        if (!self.CompoundExtraCoin || self.AlreadyTricked) return;
        if (IGameInfo* game = IGameInfo::Current()) game->TrickDone(self.GetTrickScore());
    }
};

}  // namespace

void RegisterTortilla() { NamedRulesRegistry::Add("Tortilla", [] { return std::make_unique<Tortilla>(); }); }

}  // namespace zdr::named
