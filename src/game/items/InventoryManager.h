#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Actor.h"
#include "game/world/InventoryType.h"

namespace zdr {

class Inventory;

// Pranko's inventory: the objects he carries in the order taken, the one
// selected on the HUD and the one in use on the cursor.
class InventoryManager : public Actor {
public:
    std::vector<std::shared_ptr<Inventory>> InventoryItems;
    bool FirstInventoryItem = false;
    std::shared_ptr<Inventory> UsedInventory;  // set through Pranko, who also sets his cursor state

    // The HUD listens: an object joined, an object is about to go.
    engine::Event<Inventory*> OnInventoryAdded;
    engine::Event<Inventory*> OnInventoryRemoved;

    const std::shared_ptr<Inventory>& CurrentInventory() const { return currentInventory_; }
    void SetCurrentInventory(std::shared_ptr<Inventory> inventory) { currentInventory_ = std::move(inventory); }

    void AddInventory(const std::vector<std::shared_ptr<Inventory>>& items);
    bool IsUsingInventory(InventoryType type) const;
    bool HasInventory(InventoryType type) const;
    // The first carried object of `type`, or none.
    std::shared_ptr<Inventory> Find(InventoryType type) const;
    // Removes the first carried object of `type`; nothing when none is carried.
    void RemoveInventory(InventoryType type);

    void Reflect(engine::Reflector& r) override;

private:
    std::shared_ptr<Inventory> currentInventory_;
};

}  // namespace zdr
