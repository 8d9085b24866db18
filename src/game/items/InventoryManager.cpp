/*
 * Keeps the carried objects in the order taken and tells listeners of changes. Lookups go by type
 * and take the first match, so of two objects of one type the earlier in the list is found and
 * removed first.
 */
#include "game/items/InventoryManager.h"

#include <algorithm>

#include "game/world/Inventory.h"

namespace zdr {

void InventoryManager::AddInventory(const std::vector<std::shared_ptr<Inventory>>& items) {
    std::vector<std::shared_ptr<Inventory>> added;
    for (const auto& inv : items)
        if (inv) added.push_back(inv);  // an empty list entry carries nothing
    // All are in the list before the first event, so a listener told of one already finds the
    // others. The events loop over the separate copy, which lets listeners change the list.
    InventoryItems.insert(InventoryItems.end(), added.begin(), added.end());
    for (const auto& inv : added) {
        OnInventoryAdded.Raise(inv.get());
        inv->Initialize(false);
    }
}

bool InventoryManager::IsUsingInventory(InventoryType type) const { return UsedInventory && UsedInventory->Type == type; }

bool InventoryManager::HasInventory(InventoryType type) const { return Find(type) != nullptr; }

std::shared_ptr<Inventory> InventoryManager::Find(InventoryType type) const {
    auto it = std::find_if(InventoryItems.begin(), InventoryItems.end(),
                           [type](const std::shared_ptr<Inventory>& inv) { return inv && inv->Type == type; });
    return it == InventoryItems.end() ? nullptr : *it;
}

void InventoryManager::RemoveInventory(InventoryType type) {
    auto it = std::find_if(InventoryItems.begin(), InventoryItems.end(),
                           [type](const std::shared_ptr<Inventory>& inv) { return inv && inv->Type == type; });
    if (it == InventoryItems.end()) return;
    // This copy keeps the object alive while listeners are handed its raw pointer and until the
    // method returns.
    const std::shared_ptr<Inventory> gone = *it;
    OnInventoryRemoved.Raise(gone.get());
    // The HUD may have changed the list while told; find it again.
    auto again = std::find(InventoryItems.begin(), InventoryItems.end(), gone);
    if (again != InventoryItems.end()) InventoryItems.erase(again);
}

void InventoryManager::Reflect(engine::Reflector& r) {
    Actor::Reflect(r);
    r.Field("InventoryItems", InventoryItems);
    r.Field("FirstInventoryItem", FirstInventoryItem);
}

}  // namespace zdr
