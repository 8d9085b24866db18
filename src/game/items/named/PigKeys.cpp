// The pig's keys: Grumbold takes them while primed and puts them back unprimed; while they are
// gone Pranko only shrugs.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>

#include "game/world/IItemPlayer.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class PigKeys : public NamedRules {
public:
    std::optional<bool> OnUseCheck(UseCheckPoint at, UseCheck& c) override {
        if (at != UseCheckPoint::BeforePriming || !c.item.ItemRemoved) return std::nullopt;
        if (c.player) c.player->PlayWhatsUp();
        return false;
    }

    void OnGrumboldUse(Item& self) override {
        if (!self.ItemRemoved && self.Primed && !self.Tricked)
            self.ItemRemoved = true;
        else if (self.ItemRemoved && !self.Primed && !self.Tricked)
            self.ItemRemoved = false;
    }
};

}  // namespace

void RegisterPigKeys() { NamedRulesRegistry::Add("PigKeys", [] { return std::make_unique<PigKeys>(); }); }

}  // namespace zdr::named
