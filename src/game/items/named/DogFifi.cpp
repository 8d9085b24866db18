// Fifi: after Grumbold's first priming he only puts her down on the left.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <vector>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class DogFifi : public NamedRules {
public:
    void OnGrumboldPrimeSequence(Item& self) override {
        if (!firstPrime_) return;
        firstPrime_ = false;
        self.GrumboldPrimeAnimation =
            std::make_shared<std::vector<AnimationState>>(std::vector<AnimationState>{AnimationState::FifiPutLeft});
    }

private:
    bool firstPrime_ = true;
};

}  // namespace

void RegisterDogFifi() { NamedRulesRegistry::Add("DogFifi", [] { return std::make_unique<DogFifi>(); }); }

}  // namespace zdr::named
