#pragma once
#include <memory>
#include <vector>

#include "game/animation/AnimationState.h"
#include "game/world/InventoryType.h"

namespace zdr {

class Inventory;
class Item;
class Pawn;

// What the item rules need of Pranko: his inventory, his small reactions
// (stand, shrug, refuse), his input lock, hiding and the dexterity flags.
// Pranko implements it; the items find it on the pawn they are given.
class IItemPlayer {
public:
    static IItemPlayer* Of(Pawn* pawn);
    static const IItemPlayer* Of(const Pawn* pawn);

    // The object in use on the cursor, or none.
    virtual std::shared_ptr<Inventory> UsedInventory() const = 0;
    virtual bool HasInventory(InventoryType type) const = 0;
    virtual void RemoveInventory(InventoryType type) = 0;
    virtual void AddInventory(const std::vector<std::shared_ptr<Inventory>>& items) = 0;

    virtual void ClearTooltip() = 0;
    virtual void PlayCantUseAnimation() = 0;
    virtual void Stand() = 0;
    virtual void PlayWhatsUp() = 0;
    virtual void PlaySingleAnimation(AnimationState anim) = 0;
    virtual void LockInput() = 0;
    virtual void UnlockInput() = 0;
    virtual void ClearStoreBlockedInput() = 0;
    // An item hidden during his animation, shown again when it ends.
    virtual void SetItemToShowAfterAnim(Item* item) = 0;
    // He hides in `hideItem` (a hiding place).
    virtual void HideIn(Item* hideItem) = 0;
    virtual void OnSearchItemUsed(Item* /*searchItem*/) {}
    virtual float GetExtraDeltaHeight() const = 0;

    // Dexterity game state.
    virtual bool IsInDexterity() const = 0;
    virtual void SetInDexterity(bool on) = 0;
    virtual bool IsDexterityDone() const = 0;
    // After a won game: not in a game, not done, use not resumed.
    virtual void ClearDexterity() = 0;
    // A tap was kept back during the game; the use unlocks his input once.
    virtual bool TakeMouseClickAfterDexterity() = 0;

protected:
    ~IItemPlayer() = default;
};

}  // namespace zdr
