#include "game/nav/ZoneSearch.h"

#include <algorithm>
#include <utility>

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
    constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
    // A zone remembers its registry place, checked against the registry.
    const auto indexOf = [&zones](Zone* z) -> std::size_t {
        if (z->SearchIndex < zones.size() && zones[z->SearchIndex].get() == z) return z->SearchIndex;
        z->SearchIndex = kUnlisted;
        for (std::size_t i = 0; i < zones.size(); ++i)
            if (zones[i].get() == z) return z->SearchIndex = i;  // a zone listed twice: its first place
        return kUnlisted;
    };
    // The graph as registry places, kept until it changes: a search then
    // reads compact lists instead of every zone behind its handle. A zone
    // outside the registry or gone is left out, as the search would skip it.
    thread_local std::uint64_t builtFor = 0;
    thread_local std::size_t builtSize = kUnlisted;
    thread_local std::vector<std::size_t> firstEdge;  // place i's neighbours: edges[firstEdge[i] .. firstEdge[i+1])
    thread_local std::vector<std::size_t> edges;
    if (builtFor != ZoneController::GraphVersion || builtSize != zones.size()) {
        builtFor = ZoneController::GraphVersion;
        builtSize = zones.size();
        firstEdge.assign(1, 0);
        edges.clear();
        for (const engine::Ref<Zone>& zone : zones) {
            if (Zone* z = zone.get())
                for (const engine::Ref<Zone>& ref : z->Neighbors)
                    if (Zone* n = ref.get())  // a door whose partner is not below a zone has none
                        if (const std::size_t index = indexOf(n); index != kUnlisted) edges.push_back(index);
            firstEdge.push_back(edges.size());
        }
    }

    // Scratch by registry place, reset lazily by a stamp; only the route
    // found is written on the zones.
    thread_local std::uint64_t stamp = 0;
    thread_local std::vector<std::uint64_t> seenIn;  // the search that reached each place
    thread_local std::vector<std::size_t> from;      // the place it was reached from
    thread_local std::vector<std::size_t> open;      // reached places, fewest doors first
    thread_local std::vector<std::size_t> reached;
    ++stamp;
    if (seenIn.size() < zones.size()) {
        seenIn.resize(zones.size(), 0);
        from.resize(zones.size(), kUnlisted);
    }
    // A zone outside the registry is never reached, so no route runs through
    // it; the start is searched from even then (its place reads kUnlisted).
    const std::size_t first = indexOf(start);
    const std::size_t goal = end ? indexOf(end) : kUnlisted;
    if (first != kUnlisted) start->Previous.reset();
    if (goal == kUnlisted && end != start) return false;
    const auto zoneAt = [&](std::size_t place) { return place == kUnlisted ? start : zones[place].get(); };

    // Every door costs one, so the first time a zone is reached is its
    // cheapest; zones reached from one zone join in registration order.
    open.clear();
    open.push_back(first);
    if (first != kUnlisted) seenIn[first] = stamp;
    for (std::size_t head = 0; head < open.size(); ++head) {
        const std::size_t current = open[head];
        if (current == goal || (current == kUnlisted && start == end)) {
            // The chain back to the start, written on its zones for the path builder.
            float hops = 0;
            for (std::size_t at = current; at != first && hops <= zones.size(); at = from[at]) ++hops;
            Zone* z = end;
            for (std::size_t at = current; at != first && z; at = from[at], --hops) {
                z->Cost = hops;
                z->Previous = zoneAt(from[at]);
                z = z->Previous.get();
            }
            start->Cost = 0;
            return BuildPath(start, end, walker, steps);
        }
        reached.clear();
        const auto visit = [&](std::size_t index) {
            if (seenIn[index] == stamp) return;
            seenIn[index] = stamp;
            from[index] = current;
            // Few zones are reached at once: an insertion keeps them in place order.
            reached.push_back(index);
            for (std::size_t i = reached.size() - 1; i > 0 && reached[i - 1] > index; --i)
                std::swap(reached[i - 1], reached[i]);
        };
        if (current == kUnlisted) {
            for (const engine::Ref<Zone>& ref : start->Neighbors)
                if (Zone* n = ref.get())
                    if (const std::size_t index = indexOf(n); index != kUnlisted) visit(index);
        } else {
            for (std::size_t e = firstEdge[current]; e < firstEdge[current + 1]; ++e) visit(edges[e]);
        }
        for (std::size_t index : reached) open.push_back(index);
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
