// Marbles on the floor: Pranko's use tells Grumbold his next action meets them; an urgent run
// to them ends that.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>

#include "game/world/IItemNeighbour.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class GroundMarbles : public NamedRules {
public:
    std::optional<bool> OnUseCheck(UseCheckPoint at, UseCheck& check) override {
        if (at == UseCheckPoint::Start)
            if (IItemNeighbour* grumbold = IItemNeighbour::Of(check.item.Grumbold.get()))
                grumbold->SetMarblesNextAction(true);
        return std::nullopt;
    }
    bool ClearsMarblesAfterUrgent() const override { return true; }
};

}  // namespace

void RegisterGroundMarbles() { NamedRulesRegistry::Add("GroundMarbles", [] { return std::make_unique<GroundMarbles>(); }); }

}  // namespace zdr::named
