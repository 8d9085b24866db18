// The beer mat: once Pranko set it, Grumbold's priming starts by laying the pin down.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class BeerMat : public NamedRules {
public:
    void OnTrickAnimationEnds(Item& self) override {
        if (self.GrumboldPrimeAnimation && !self.GrumboldPrimeAnimation->empty())
            (*self.GrumboldPrimeAnimation)[0] = AnimationState::BeachPinLayDown;
    }
    // Repaired, his priming starts by lying down on the beach.
    void OnRepair(Item& self) override {
        if (self.GrumboldPrimeAnimation && !self.GrumboldPrimeAnimation->empty())
            (*self.GrumboldPrimeAnimation)[0] = AnimationState::BeachLayDown;
    }
};

}  // namespace

void RegisterBeerMat() { NamedRulesRegistry::Add("BeerMat", [] { return std::make_unique<BeerMat>(); }); }

}  // namespace zdr::named
