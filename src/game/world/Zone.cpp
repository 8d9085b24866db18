/*
 * Keeps a zone's lists of neighbours, doors and reacting items, and plays the reactions of its
 * trick items. Other components fill the item lists, while the zone gathers its own doors at
 * start.
 */
#include "game/world/Zone.h"

#include <algorithm>

#include "game/core/LocalizationManager.h"
#include "game/world/Item.h"
#include "game/world/Door.h"

namespace zdr {
namespace {

// Takes out one entry at most, so an item added twice must be removed twice; an unlisted item
// changes nothing.
void RemoveFirst(std::vector<engine::Ref<Item>>& list, Item* item) {
    auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<Item>& r) { return r.get() == item; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

// A null zone is stored as an empty entry, which the path search skips.
void Zone::AddNeighbor(Zone* zone) { Neighbors.emplace_back(zone); }

void Zone::AddOnEnterItem(Item* item) { NoticeOnEnterItems.emplace_back(item); }
void Zone::RemoveOnEnterItem(Item* item) { RemoveFirst(NoticeOnEnterItems, item); }
void Zone::AddOnNearItem(Item* item) { NoticeWhenNearItems.emplace_back(item); }
void Zone::RemoveOnNearItem(Item* item) { RemoveFirst(NoticeWhenNearItems, item); }

void Zone::AddPlayOnEnterItem(Item* item) {
    if (item) (item->IsSearchItem() ? ZoneEnterSearch : ZoneEnter).emplace_back(item);
}

void Zone::AddPlayOnLeaveItem(Item* item) {
    if (item) (item->IsSearchItem() ? ZoneLeaveSearch : ZoneLeave).emplace_back(item);
}

void Zone::PlayItemsZoneEnter() {
    // A copy: an item's reaction may change the lists.
    const std::vector<engine::Ref<Item>> items = ZoneEnter;
    for (const auto& item : items)
        if (item) item->PlayZoneEnter();
}

void Zone::PlayItemsZoneLeave() {
    const std::vector<engine::Ref<Item>> items = ZoneLeave;
    for (const auto& item : items)
        if (item) item->PlayZoneLeave();
}

// Limits are measured from the zone's position: at x 10, a left delta of 4 and a right delta of 5
// give 6 and 15.
void Zone::SetPlayLeft(float delta) { PlayLeft = position().x - delta; }
void Zone::SetPlayRight(float delta) { PlayRight = position().x + delta; }

void Zone::Start() {
    for (Door* door : GetComponentsInChildren<Door>()) {
        Doors.emplace_back(door);
        // The back reference is what GetDoorBetweenZones compares, so no door leads to this zone
        // in a search until this has run.
        door->Zone = this;
    }
    // The reflected value serves as the lookup key and is overwritten by the text found for it.
    EndString = LocalizationManager::GetString(EndString);
}

void Zone::Reflect(engine::Reflector& r) {
    r.Field("NameString", NameString);
    r.Field("EndString", EndString);
    r.Field("HeightDelta", HeightDelta);
    r.Field("PlayLeft", PlayLeft);
    r.Field("PlayRight", PlayRight);
    r.Field("ExitZone", ExitZone);
    r.Field("BubbleIcon", BubbleIcon);
}

}  // namespace zdr
