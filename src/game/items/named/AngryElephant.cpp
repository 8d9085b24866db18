// The elephant: the mouse primes on it only with the snake; a mouse that does not fit is
// taken anyway, refilling its box with a rat; once primed it wakes when Pranko leaves its room.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>
#include <vector>

#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/items/named/NamedHelpers.h"
#include "game/world/IItemPlayer.h"
#include "game/world/Inventory.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"
#include "game/world/Pawn.h"

namespace zdr::named {
namespace {

// Ties two moments together: an object from the mouse being used on the elephant, and Pranko later
// changing zone. OnUseCheck writes the mouse's primed state at Start and, at SourceMismatch, takes
// the object anyway. ElephantBehaviorAux links the two: the mismatch clears it, and the first zone
// change that then finds the elephant primed plays the waking sequence and sets it again.
class AngryElephant : public NamedRules {
public:
    std::optional<bool> OnUseCheck(UseCheckPoint at, UseCheck& c) override {
        // Written both ways: a snake primes the source, any other type unprimes it, so no state
        // from an earlier use carries over.
        if (at == UseCheckPoint::Start && CameFrom(c, "Mouse")) c.src->SetPrimed(c.inv->Type == InventoryType::IT2_Snake);
        if (at != UseCheckPoint::SourceMismatch) return std::nullopt;
        Item& self = c.item;
        if (CameFrom(c, "Mouse")) {
            self.ElephantBehaviorAux = false;
            RefillWithRat(c.src->InventoryToAdd.get());
            self.PrankoPrime(c.pranko);
            // The animation is optional, but the object leaves the player's inventory with or
            // without it. With PrimeOther at NONE or no Pranko, the object is kept.
            if (self.PrimeOther != ItemAnimationState::NONE && c.pranko) {
                if (c.pranko->AnimController && self.PrankoPrimeAnimation && !self.PrankoPrimeAnimation->empty())
                    c.pranko->AnimController->PlayAnimationSequence(self.PrankoPrimeAnimation);
                if (c.player) c.player->RemoveInventory(c.inv->Type);
            }
        }
        return false;
    }

    void OnPrankoChangesZone(Item& self, Zone* entered) override {
        if (entered == self.Zone.get() || self.ElephantBehaviorAux || !self.Primed) return;
        using I = ItemAnimationState;
        if (ItemAnimationController* c = self.AnimController.get()) {
            const bool tricked = self.Tricked;
            c->PlayAnimationSequence(std::make_shared<std::vector<I>>(std::vector<I>{
                tricked ? I::N2TrickItemPrimedTricked : I::N2TrickItemPrimedNormal,
                tricked ? I::N2TrickItemIdleTricked : I::N2TrickItemIdleNormal}));
        }
        // Set even without an animation controller, so the locking below also happens once per
        // waking.
        self.ElephantBehaviorAux = true;
        if (Item* next = self.ObjectToPrimeWhenPrimed.get()) next->Locked = true;
    }
};

}  // namespace

void RegisterAngryElephant() { NamedRulesRegistry::Add("AngryElephant", [] { return std::make_unique<AngryElephant>(); }); }

}  // namespace zdr::named
