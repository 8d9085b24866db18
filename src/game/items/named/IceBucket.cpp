// The ice bucket: primed along a chain it only fills up and waits for a bucket of
// its own, spoiling what it would have primed; emptied, Pranko fishes its
// objects out from above.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <vector>

#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"
#include "game/world/IItemPlayer.h"
#include "game/world/Inventory.h"
#include "game/world/InventoryType.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class IceBucket : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::SearchItem; }

    void OnPrimedByChain(Item& bucket, IItemPlayer* player) override {
        bucket.RequirePriming = true;
        bucket.Primed = false;
        bucket.PrimedInventoryType = InventoryType::IT2_Bucket;
        // Only a trick can be spoiled; anything else it primed stays as it is.
        if (auto* next = dynamic_cast<TrickItem*>(bucket.ObjectToPrimeWhenPrimed.get())) next->FuckedUp = true;
        bucket.ObjectToPrimeWhenPrimed = nullptr;
        if (player)
            if (const std::shared_ptr<Inventory> used = player->UsedInventory()) player->RemoveInventory(used->Type);
    }

    void OnObjectsTaken(Item& self) override {
        auto& bucket = static_cast<SearchItem&>(self);
        bucket.PrimedAnimation = ItemAnimationState::NONE;
        bucket.PrankoPrimeAnimation = std::make_shared<std::vector<AnimationState>>(
            std::vector<AnimationState>{AnimationState::ItemFoundUp, AnimationState::TakeLow});
    }
};

}  // namespace

void RegisterIceBucket() { NamedRulesRegistry::Add("IceBucket", [] { return std::make_unique<IceBucket>(); }); }

}  // namespace zdr::named
