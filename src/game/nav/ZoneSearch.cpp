#include "game/nav/ZoneSearch.h"

#include <algorithm>
#include <utility>

#include "common/Helpers.h"
#include "game/core/Actor.h"
#include "game/nav/Passage.h"
#include "game/nav/StairMemory.h"
#include "game/nav/Zone.h"
#include "game/nav/ZoneController.h"

namespace zdr {
namespace {

// A path nobody holds any more is handed out again with its room for
// steps, so a walk order costs no allocation once a few paths exist. Held
// per thread; the pool only keeps a path alive while it sits unused.
std::shared_ptr<Path> FreshPath() {
    constexpr std::size_t kKept = 16;
    thread_local std::vector<std::shared_ptr<Path>> kept;
    for (const std::shared_ptr<Path>& p : kept)
        if (p.use_count() == 1) {
            p->Steps.clear();
            return p;
        }
    auto made = std::make_shared<Path>();
    made->Steps.reserve(16);  // a walk through a whole house, stairs and all
    if (kept.size() < kKept) kept.push_back(made);
    return made;
}

}  // namespace

std::shared_ptr<Path> ZoneSearch::FindPath(Zone* start, Zone* end, const engine::Vector3& to,
                                           bool donePassingToOtherZone, Zone* goZone,
                                           const ZoneWalker& walker) {
    StairMemory& stairs = *walker.Stairs;
    if (PassageBetweenZones(walker.PrankoZone.get(), end)) stairs.DonePassingHelper = donePassingToOtherZone;
    stairs.OriginalStartZone = start;

    auto path = FreshPath();
    bool done = false;
    if (start == end) {
        if (!donePassingToOtherZone || !goZone) {
            path->Steps.emplace_back(to);
            done = true;
        } else if (GetShortestPath(goZone, end, walker, path->Steps) && !path->Steps.empty()) {
            path->Steps.emplace_back(to);
            done = true;
        }
    }
    if (!done) {
        if (!GetShortestPath(start, end, walker, path->Steps) || path->Steps.empty()) return nullptr;
        path->Steps.emplace_back(to);
    }
    stairs.StepIndex = static_cast<int>(path->Steps.size());
    AdjustEndMoveInZoneArea(*path, end);
    return path;
}

// A breadth-first search that visits zones in the order of the literal
// search (a stable sort of the open list by cost after every zone): zones
// of one cost in the order they were reached, and zones reached from the
// same zone in registration order. Same routes and ties, without the sorts.
std::optional<std::vector<Step>> ZoneSearch::GetShortestPath(Zone* start, Zone* end,
                                                             const ZoneWalker& walker) {
    std::vector<Step> steps;
    if (!GetShortestPath(start, end, walker, steps)) return std::nullopt;
    return steps;
}

bool ZoneSearch::GetShortestPath(Zone* start, Zone* end, const ZoneWalker& walker, std::vector<Step>& steps) {
    steps.clear();
    if (!start) return false;
    const auto& zones = ZoneController::Zones;
    // Each search resets only the zones it reaches, the first time it
    // reaches them; a zone remembers its registry place, checked against
    // the registry, so nothing walks or sorts the whole list.
    thread_local std::uint64_t stamp = 0;
    thread_local std::vector<Zone*> open;  // reached, not yet visited, cheapest first
    thread_local std::vector<std::pair<std::size_t, Zone*>> reached;
    ++stamp;
    constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
    const auto indexOf = [&zones](Zone* z) -> std::size_t {
        if (z->SearchIndex < zones.size() && zones[z->SearchIndex].get() == z) return z->SearchIndex;
        z->SearchIndex = kUnlisted;
        for (std::size_t i = 0; i < zones.size(); ++i)
            if (zones[i].get() == z) return z->SearchIndex = i;  // a zone listed twice: its first place
        return kUnlisted;
    };
    // A zone outside the registry keeps its scratch from search to search.
    const auto touch = [&indexOf](Zone* z) -> std::size_t {
        std::size_t index = indexOf(z);
        if (index != kUnlisted && z->SearchStamp != stamp) {
            z->SearchStamp = stamp;
            z->Cost = Helpers::PathCostInfinity;
            z->Previous.reset();
        }
        return index;
    };
    touch(start);
    start->Cost = 0;

    open.clear();
    open.push_back(start);
    for (std::size_t head = 0; head < open.size(); ++head) {
        Zone* current = open[head];
        if (current->Cost >= Helpers::PathCostInfinity) break;
        reached.clear();
        for (const engine::Ref<Zone>& ref : current->Neighbors) {
            Zone* n = ref.get();
            if (!n) continue;  // a door whose partner is not below a zone
            std::size_t index = touch(n);
            if (n->Cost > current->Cost + 1) {
                n->Previous = current;
                n->Cost = current->Cost + 1;
                // A zone outside the registry is never visited.
                if (index != kUnlisted) reached.emplace_back(index, n);
            }
        }
        if (current == end) return BuildPath(start, end, walker, steps);
        std::sort(reached.begin(), reached.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& r : reached) open.push_back(r.second);
    }
    return false;
}

Door* ZoneSearch::GetDoorBetweenZones(Zone* x, Zone* y) {
    Passage* door = PassageBetweenZones(x, y);
    return door ? door->AsDoor().get() : nullptr;
}

Passage* ZoneSearch::PassageBetweenZones(Zone* x, Zone* y) {
    if (!x || !y) return nullptr;
    for (const DoorRef& ref : x->Doors) {
        Passage* door = ref.passage();
        if (!door || door->IsLocked()) continue;
        Passage* partner = door->Partner();
        if (partner && partner->PassageActor().Zone == y) return partner;
    }
    return nullptr;
}

bool ZoneSearch::BuildPath(Zone* start, Zone* end, const ZoneWalker& walker, std::vector<Step>& steps) {
    steps.clear();
    Zone* z = end;
    // The chain is a tree of the search; the bound only guards stale scratch.
    for (std::size_t guard = 0; z && guard <= ZoneController::Zones.size(); ++guard) {
        Zone* previous = z->Previous.get();
        if (!LinkNodes(steps, z, previous, walker)) return false;
        if (previous == start) return true;
        z = previous;
    }
    return false;
}

bool ZoneSearch::LinkNodes(std::vector<Step>& path, Zone* zone1, Zone* zone2, const ZoneWalker& walker) {
    Passage* d = PassageBetweenZones(zone1, zone2);
    if (!d || d->IsLocked()) return false;
    if (d->WalkedInLegs()) return LayOutStairs(path, *d, zone1, zone2, walker);
    path.insert(path.begin(), Step(d));
    return true;
}

int ZoneSearch::ZoneComparer(const Zone& x, const Zone& y) {
    if (x.Cost < y.Cost) return -1;
    return x.Cost > y.Cost ? 1 : 0;
}

void ZoneSearch::AdjustEndMoveInZoneArea(Path& path, const Zone* zone) {
    if (!zone || path.Steps.empty()) return;
    float& x = path.Steps.back().TargetLocation.x;
    if (x < zone->PlayLeft)
        x = zone->PlayLeft;
    else if (x > zone->PlayRight)
        x = zone->PlayRight;
}

}  // namespace zdr
