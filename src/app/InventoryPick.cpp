/*
 * Resolves a type name to a carried object by going from the enum table through the current game
 * and its Pranko to the inventory. The first step that fails leaves its reason in `why` and
 * returns before anything on Pranko changes.
 */
#include "app/InventoryPick.h"

#include "engine/core/EnumInfo.h"
#include "game/core/IGameInfo.h"
#include "game/characters/Pranko.h"
#include "game/items/InventoryManager.h"
#include "game/world/InventoryType.h"

namespace app {

bool InventoryPick::Select(const std::string& typeName, std::string& why) {
    int value = 0;
    if (!engine::EnumTraits<zdr::InventoryType>::Info().ValueOf(typeName, value)) {
        why = "no such object type";
        return false;
    }
    zdr::IGameInfo* game = zdr::IGameInfo::Current();
    // The cast gives null for a null pointer or another type, so a missing game, Pranko or
    // inventory all end in the one check below.
    auto* pranko = game ? dynamic_cast<zdr::Pranko*>(game->GetPranko()) : nullptr;
    zdr::InventoryManager* inventory = pranko ? pranko->InvManager.get() : nullptr;
    if (!inventory) {
        why = "the level has no Pranko with an inventory";
        return false;
    }
    auto object = inventory->Find(static_cast<zdr::InventoryType>(value));
    if (!object) {
        why = "Pranko does not carry one";
        return false;
    }
    pranko->SetCurrentInventory(object);
    pranko->SetUsedInventory(object);
    return true;
}

}  // namespace app
