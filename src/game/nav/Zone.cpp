#include "game/nav/Zone.h"

#include <algorithm>
#include <utility>

#include "game/core/Actor.h"
#include "game/core/LocalizationManager.h"
#include "game/nav/ZoneController.h"

namespace zdr {
namespace {

void RemoveFirst(std::vector<engine::Ref<Item>>& list, const Item* item) {
    auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<Item>& r) { return r.get() == item; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

Zone::~Zone() { ++ZoneController::GraphVersion; }

void Zone::AddNeighbor(Zone* zone) {
    Neighbors.emplace_back(zone);
    ++ZoneController::GraphVersion;
}

void Zone::AddOnEnterItem(engine::Ref<Item> item) { NoticeOnEnterItems.push_back(std::move(item)); }
void Zone::RemoveOnEnterItem(const Item* item) { RemoveFirst(NoticeOnEnterItems, item); }
void Zone::AddOnNearItem(engine::Ref<Item> item) { NoticeWhenNearItems.push_back(std::move(item)); }
void Zone::RemoveOnNearItem(const Item* item) { RemoveFirst(NoticeWhenNearItems, item); }

void Zone::AddPlayOnEnterItem(engine::Ref<Item> item, bool searchItem) {
    if (item) (searchItem ? ZoneEnterSearch : ZoneEnter).push_back(std::move(item));
}

void Zone::AddPlayOnLeaveItem(engine::Ref<Item> item, bool searchItem) {
    if (item) (searchItem ? ZoneLeaveSearch : ZoneLeave).push_back(std::move(item));
}

void Zone::SetPlayLeft(float delta) { PlayLeft = position().x - delta; }
void Zone::SetPlayRight(float delta) { PlayRight = position().x + delta; }

void Zone::Start() {
    for (Passage* door : GetComponentsInChildren<Passage>()) {
        Doors.emplace_back(door);
        door->PassageActor().Zone = this;
    }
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
