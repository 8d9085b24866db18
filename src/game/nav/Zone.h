#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/Texture.h"
#include "game/nav/Passage.h"

namespace zdr {

class Alerter;
class Item;

// One walkable floor strip of a level. The level places and sizes it when
// the scene wakes; its doors are collected when it starts.
class Zone : public engine::Component {
public:
    std::string NameString;
    std::string EndString;
    engine::Ref<zdr::Alerter> Alerter;
    float HeightDelta = 0;
    float PlayLeft = 0;
    float PlayRight = 0;
    // Grown through AddNeighbor, which tells the path search the graph changed.
    std::vector<engine::Ref<Zone>> Neighbors;
    std::vector<engine::Ref<Item>> NoticeOnEnterItems;
    std::vector<engine::Ref<Item>> NoticeWhenNearItems;
    // Trick items (any item kind that reacts to PlayZoneEnter / PlayZoneLeave).
    std::vector<engine::Ref<Item>> ZoneEnter;
    std::vector<engine::Ref<Item>> ZoneLeave;
    // Search items (IsSearchItem), played by Pranko's and Grumbold's zone changes.
    std::vector<engine::Ref<Item>> ZoneEnterSearch;
    std::vector<engine::Ref<Item>> ZoneLeaveSearch;
    std::vector<DoorRef> Doors;
    // The last route found through this zone: doors from its start, and the zone before.
    float Cost = 0;
    engine::Ref<Zone> Previous;
    // Where the zone stands in the registry, as the path search last found it.
    std::size_t SearchIndex = static_cast<std::size_t>(-1);
    bool ExitZone = false;
    engine::TexturePtr BubbleIcon;

    // A zone already listed is listed again (two doors, two edges).
    void AddNeighbor(Zone* zone);
    void AddOnEnterItem(engine::Ref<Item> item);
    void RemoveOnEnterItem(const Item* item);
    void AddOnNearItem(engine::Ref<Item> item);
    void RemoveOnNearItem(const Item* item);
    // A search item joins the search lists, any other item the trick lists
    // (ZoneEnter and ZoneLeave, which a character going through a door of
    // this zone plays).
    void AddPlayOnEnterItem(engine::Ref<Item> item, bool searchItem);
    void AddPlayOnLeaveItem(engine::Ref<Item> item, bool searchItem);
    void SetPlayLeft(float delta);
    void SetPlayRight(float delta);

    // A zone gone changes the graph the path search keeps.
    ~Zone() override;
    void Start() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
