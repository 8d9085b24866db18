// The bridge rail: the kid has a rule for it, and it brings the submarine up.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "engine/core/Scene.h"
#include "game/animation/ItemAnimationController.h"
#include "game/items/TrickItem.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

// Brings up the submarine by searching the rail's own scene for it by name, then showing it,
// enabling its collider and playing its PrimedFuckedUp animation. The result tells the caller
// whether a submarine was found; on false nothing has changed.
class BridgeRail : public NamedRules {
public:
    KidRule KidRuleAt() const override { return KidRule::Submarine; }
    bool ShowSubmarine(Item& rail) override {
        TrickItem* submarine = nullptr;
        // The first match with a TrickItem wins. An object of that name without one leaves the
        // pointer null, so the search goes on.
        rail.gameObject().scene().ForEachObject([&](engine::GameObject& o) {
            if (!submarine && o.name() == "Submarine") submarine = o.GetComponent<TrickItem>();
        });
        if (!submarine) return false;
        submarine->SetObjectHidden(false);
        submarine->SetColliderEnabled(true);
        if (submarine->AnimController) submarine->AnimController->PlaySingleAnimation(submarine->PrimedFuckedUp);
        return true;
    }
};

}  // namespace

void RegisterBridgeRail() { NamedRulesRegistry::Add("BridgeRail", [] { return std::make_unique<BridgeRail>(); }); }

}  // namespace zdr::named
