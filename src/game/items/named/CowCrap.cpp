// The cow's crap: once Pranko has taken it, the heap is gone and the cow
// stands as her trick leaves her.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/animation/ItemAnimationController.h"
#include "game/items/TrickItem.h"
#include "game/items/named/NamedHelpers.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

// Finishes Pranko's taking of the crap: the cow gets a looping idle animation, then the heap loses
// its collider and its animation controller is disabled. The heap goes even when the cow cannot be
// changed. ContentProblems reports that same broken link from the item's data, without waiting for
// a use.
class CowCrap : public NamedRules {
public:
    void OnPrankoUseCompleted(Item& self) override {
        // The cast gives null both for an unset link and for an item that is not a TrickItem, so
        // one warning covers both.
        if (auto* cow = dynamic_cast<TrickItem*>(self.CrapBehaviorCow.get())) {
            if (ItemAnimationController* looks = cow->AnimController.get())
                looks->PlayLoopingAnimation(cow->Tricked ? cow->IdleTricked : cow->IdleNormal);
        } else {
            engine::Log::Warning(self.gameObject().path(),
                                 ": CowCrap: CrapBehaviorCow is not a trick item; no cow changes her look");
        }
        // Cow reads this collider state when the knife trick is set, so it must stay off after the
        // taking.
        self.SetColliderEnabled(false);
        if (ItemAnimationController* looks = self.AnimController.get()) looks->SetEnabled(false);
    }

    std::vector<FieldProblem> ContentProblems(const Item& self) const override {
        return NeedsTrickItem("CrapBehaviorCow", self.CrapBehaviorCow.get(), "taking the crap changes no cow",
                              "it has no looks to stand in");
    }
};

}  // namespace

void RegisterCowCrap() { NamedRulesRegistry::Add("CowCrap", [] { return std::make_unique<CowCrap>(); }); }

}  // namespace zdr::named
