// The lookups of `Helpers` that need the world's types; the rest of the
// class lives in common.
#include "common/Helpers.h"
#include "engine/physics/BoxCollider.h"
#include "game/characters/Pawn.h"
#include "game/items/Item.h"
#include "game/world/Door.h"
#include "game/world/Zone.h"

namespace zdr {

// The item component must sit on the collider's own object; a null collider or an object without
// one gives null.
Item* Helpers::GetItemFromCollider(const engine::BoxCollider* collider) {
    return collider ? collider->gameObject().GetComponent<Item>() : nullptr;
}

Door* Helpers::GetDoorFromCollider(const engine::BoxCollider* collider) {
    return collider ? collider->gameObject().GetComponent<Door>() : nullptr;
}

// Unlike the item and door lookups, this one also searches the object's children.
Zone* Helpers::GetZoneFromCollider(const engine::BoxCollider* collider) {
    return collider ? collider->gameObject().GetComponentInChildren<Zone>() : nullptr;
}

float Helpers::GetDefaultZoneY(const Pawn* pawn) {
    if (!pawn) return 0;
    const Zone* zone = pawn->Zone.get();
    if (!zone) return pawn->position().y;
    return zone->position().y + zone->HeightDelta + pawn->PlayerHeightDelta;
}

// Falls back to the pawn's own y, not to the pawn's zone, when the item is null or has no zone.
float Helpers::GetItemZoneY(const Item* item, const Pawn* pawn) {
    if (!pawn) return 0;
    const Zone* zone = item ? item->Zone.get() : nullptr;
    if (!zone) return pawn->position().y;
    return zone->position().y + zone->HeightDelta + pawn->PlayerHeightDelta;
}

}  // namespace zdr
