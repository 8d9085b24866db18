// The valve: the first time its opening look ends, it gives way to the container
// it primes, which opens up for Pranko.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "game/items/SearchItem.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Valve : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnItemAnimationEnds(Item& self, ItemAnimationState anim) override {
        // Other animations pass through untouched, and opened_ makes a replay of N2TrickItemExtra1
        // do nothing.
        if (anim != ItemAnimationState::N2TrickItemExtra1 || opened_) return;
        // Set before the target is checked, so a valve without one still counts as opened and
        // warns only once.
        opened_ = true;
        self.SetColliderEnabled(false);
        Item* next = self.ObjectToPrimeWhenPrimed.get();
        if (!next) {
            engine::Log::Warning(self.gameObject().path(), ": Valve: no ObjectToPrimeWhenPrimed to open");
            return;
        }
        // Comes before the cast: an item that is no SearchItem still gets its collider, and only
        // its animation stays as it was.
        next->SetColliderEnabled(true);
        auto* container = dynamic_cast<SearchItem*>(next);
        if (!container) {
            engine::Log::Warning(self.gameObject().path(), ": Valve: ", next->gameObject().path(),
                                 " is no container; its looks stay");
            return;
        }
        // The field is changed as well as played, so a later read of PrimedAnimation also gives
        // the idle look.
        container->PrimedAnimation = ItemAnimationState::N2TrickItemIdleNormal;
        container->PlayItemAnimation(container->PrimedAnimation);
    }

private:
    // Nothing in this class clears it, so a repair does not bring the hand-over back for this
    // rules object.
    bool opened_ = false;
};

}  // namespace

void RegisterValve() { NamedRulesRegistry::Add("Valve", [] { return std::make_unique<Valve>(); }); }

}  // namespace zdr::named
