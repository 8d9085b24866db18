#pragma once

namespace engine {
class BoxCollider;
}

namespace zdr {

class Door;
class Item;
class Pawn;
class Zone;

// Lookups the rules make on picked objects and floor lines.
class WorldHelpers {
public:
    // None when nothing matching is attached.
    static Item* GetItemFromCollider(const engine::BoxCollider* collider);
    static Door* GetDoorFromCollider(const engine::BoxCollider* collider);
    static Zone* GetZoneFromCollider(const engine::BoxCollider* collider);
    // The floor line of the pawn in its own zone, and in the item's zone.
    // Without a zone the pawn's own y is its floor line.
    static float GetDefaultZoneY(const Pawn* pawn);
    static float GetItemZoneY(const Item* item, const Pawn* pawn);
};

}  // namespace zdr
