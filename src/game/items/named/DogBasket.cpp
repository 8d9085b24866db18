// The dog's basket: a bone brought from its place makes the basket stir at once,
// and its fall shared with the linked trick counts one trick more while the
// dog's own basket is set.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/animation/ItemAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/items/TrickItem.h"
#include "game/world/Inventory.h"
#include "game/world/InventoryType.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class DogBasket : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }

    // The object is forgotten before his laugh ends: it is kept from here.
    void OnUseAccepted(Item& self) override { used_ = self.UsedInventory; }

    void OnTrickAnimationEnds(Item& self) override {
        const std::shared_ptr<Inventory> used = std::move(used_);
        used_.reset();
        if (!used || used->Type != InventoryType::IT2_Bone || !used->Item.get() || self.Primed) return;
        if (ItemAnimationController* looks = self.AnimController.get())
            looks->PlayAnimationDirectly(ItemAnimationState::N2TrickItemExtra2);
    }

    void OnLinkedTrickPlayed(Item& self) override {
        auto& basket = static_cast<TrickItem&>(self);
        const Item* linked = basket.LinkedItemTrick.get();
        const Item* dogs = basket.DogBasketBehavior210.get();
        if (!linked || !linked->Tricked || !basket.Tricked || !dogs || !dogs->Primed) return;
        if (IGameInfo* game = IGameInfo::Current()) game->TrickDone(basket.GetTrickScore());
    }

private:
    std::shared_ptr<Inventory> used_;
};

}  // namespace

void RegisterDogBasket() { NamedRulesRegistry::Add("DogBasket", [] { return std::make_unique<DogBasket>(); }); }

}  // namespace zdr::named
