// The coal: with a linked trick, Grumbold's use starts with the walk that fits its state
// (the shared list is rewritten in place).
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Coal : public NamedRules {
public:
    std::optional<PawnSequence> GrumboldUseSequence(Item& self) override {
        if (!self.LinkedItemTrick) return std::nullopt;
        if (self.GrumboldUseAnimation && !self.GrumboldUseAnimation->empty())
            (*self.GrumboldUseAnimation)[0] =
                self.LinkedItemTrick->IsTricked() ? AnimationState::CoalFuelWalk : AnimationState::CoalWalk;
        return self.GrumboldUseAnimation;
    }
};

}  // namespace

void RegisterCoal() { NamedRulesRegistry::Add("Coal", [] { return std::make_unique<Coal>(); }); }

}  // namespace zdr::named
