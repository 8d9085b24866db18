// The cow: flowers brought to it feed it (it stands primed, and the flowers'
// place waits for new ones); cut loose with the knife, its crap comes alive.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/animation/ItemAnimationController.h"
#include "game/world/IItemPlayer.h"
#include "game/world/Inventory.h"
#include "game/world/InventoryType.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

// Handles two separate uses of the cow. Flowers are dealt with at once in OnUseCheck, at Start.
// The knife takes two steps: OnUseAccepted keeps the used object in used_, and OnTrickSet takes it
// out again to decide whether the crap appears.
class Cow : public NamedRules {
public:
    std::optional<bool> OnUseCheck(UseCheckPoint point, UseCheck& check) override {
        if (point != UseCheckPoint::Start || !check.inv || check.inv->Type != InventoryType::IT2_Flowers)
            return std::nullopt;
        Item& cow = check.item;
        if (Item* flowers = cow.CowBehaviorFlowers.get()) {
            // The object's origin becomes the flowers' place, which is unprimed and made to
            // require priming again before it can serve once more.
            check.inv->Item = flowers;
            flowers->SetPrimed(false);
            flowers->RequirePriming = true;
            flowers->PrimedInventoryType = InventoryType::IT_NONE;
        } else {
            engine::Log::Warning(cow.gameObject().path(), ": Cow: no CowBehaviorFlowers for the flowers to come from");
        }
        // Picked from the current Tricked state before SetPrimed, so the fitting look is already
        // in place when the cow becomes primed. This happens even when no flowers' place is set.
        cow.PrimeOther = cow.Tricked ? ItemAnimationState::N2TrickItemPrimedTricked : ItemAnimationState::N2TrickItemPrimedNormal;
        cow.SetPrimed(true);
        if (check.player) check.player->RemoveInventory(InventoryType::IT2_Flowers);
        return std::nullopt;
    }

    void OnUseAccepted(Item& cow) override { used_ = cow.UsedInventory; }

    void OnTrickSet(Item& cow) override {
        // Emptied on every call, so a knife from one use cannot count towards a later trick.
        const std::shared_ptr<Inventory> used = std::move(used_);
        used_.reset();
        if (!used || used->Type != InventoryType::IT2_Knife) return;
        Item* crap = cow.CowBehaviorCrap.get();
        if (!crap) return;
        engine::BoxCollider* box = crap->GetCollider();
        if (!box) box = crap->GetComponent<engine::BoxCollider>();
        // CowCrap disables its collider once the heap is taken, so this check keeps a heap that is
        // already gone from showing again.
        if (!box || !box->enabled()) return;
        if (ItemAnimationController* looks = crap->AnimController.get()) looks->SetEnabled(true);
    }

private:
    std::shared_ptr<Inventory> used_;
};

}  // namespace

void RegisterCow() { NamedRulesRegistry::Add("Cow", [] { return std::make_unique<Cow>(); }); }

}  // namespace zdr::named
