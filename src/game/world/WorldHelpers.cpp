/*
 * Finds the component behind a picked collider and works out the height of a pawn's floor line,
 * with null or a plain fallback value when something is missing.
 */
#include "game/world/WorldHelpers.h"

#include "engine/physics/BoxCollider.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/world/Door.h"
#include "game/nav/Zone.h"

namespace zdr {

Item* WorldHelpers::GetItemFromCollider(const engine::BoxCollider* collider) {
    return collider ? collider->gameObject().GetComponent<Item>() : nullptr;
}

Door* WorldHelpers::GetDoorFromCollider(const engine::BoxCollider* collider) {
    return collider ? collider->gameObject().GetComponent<Door>() : nullptr;
}

// The zone may sit on a child of the collider's object, unlike the item and the door above.
Zone* WorldHelpers::GetZoneFromCollider(const engine::BoxCollider* collider) {
    return collider ? collider->gameObject().GetComponentInChildren<Zone>() : nullptr;
}

float WorldHelpers::GetDefaultZoneY(const Pawn* pawn) {
    if (!pawn) return 0;
    const Zone* zone = pawn->Zone.get();
    if (!zone) return pawn->position().y;
    return zone->position().y + zone->HeightDelta + pawn->PlayerHeightDelta;
}

// The zone is the item's but the offset is the pawn's: zone y 2, HeightDelta 0.5 and
// PlayerHeightDelta 0.25 give 2.75.
float WorldHelpers::GetItemZoneY(const Item* item, const Pawn* pawn) {
    if (!pawn) return 0;
    const Zone* zone = item ? item->Zone.get() : nullptr;
    if (!zone) return pawn->position().y;
    return zone->position().y + zone->HeightDelta + pawn->PlayerHeightDelta;
}

}  // namespace zdr
