#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/nav/Path.h"
#include "game/nav/ZoneWalker.h"

namespace zdr {

class Door;
class Passage;
class Zone;

// The search over the zone graph: fewest door passages, ties to the zone
// registered earlier, and the steps through every door and staircase on
// the way, for one walker. Each route found is written on its zones (Cost
// and Previous); the stair memory is the walker's.
class ZoneSearch {
public:
    // From zone `start` to the point `to` in zone `end`; none when there is
    // no route.
    static std::shared_ptr<Path> FindPath(Zone* start, Zone* end, const engine::Vector3& to,
                                          bool donePassingToOtherZone, Zone* goZone,
                                          const ZoneWalker& walker);
    // The door steps from `start` to `end`; none when `end` is not reached
    // or a door on the route is locked.
    static std::optional<std::vector<Step>> GetShortestPath(Zone* start, Zone* end,
                                                            const ZoneWalker& walker);
    // The same into `steps` (replacing what it held, keeping its room);
    // false when there is no route.
    static bool GetShortestPath(Zone* start, Zone* end, const ZoneWalker& walker, std::vector<Step>& steps);
    // The door of zone `y` that leads into zone `x`, or none.
    static Door* GetDoorBetweenZones(Zone* x, Zone* y);
    static Passage* PassageBetweenZones(Zone* x, Zone* y);
    // The steps along the Previous chain from `end` back to `start`.
    static bool BuildPath(Zone* start, Zone* end, const ZoneWalker& walker, std::vector<Step>& steps);
    // Puts the steps of the passage from `zone2` into `zone1` in front of `path`.
    static bool LinkNodes(std::vector<Step>& path, Zone* zone1, Zone* zone2, const ZoneWalker& walker);
    // Puts one stair step in front of `path`: `flag` makes it a leg on the
    // stairs, `doorAux` moves it to the partner's side.
    static void InsertPath(std::vector<Step>& path, Passage* door, Passage* doorAux, bool flag);
    static int ZoneComparer(const Zone& x, const Zone& y);
    // Moves the x of the path's last step into the zone's play limits.
    static void AdjustEndMoveInZoneArea(Path& path, const Zone* zone);

private:
    // Second-edition stairs (a Transition with ComplexMove) walked in legs;
    // false for stairs without partner.
    static bool LayOutStairs(std::vector<Step>& path, Passage& d, Zone* zone1, Zone* zone2,
                             const ZoneWalker& walker);
};

}  // namespace zdr
