#pragma once

namespace zdr {

class ActionManager;
class RoutineActionUse;

// The tutorial directors' edits of Grumbold's routine. Both check what they
// are given and report a miss with the manager's path; the routine is then
// left as it was.
class RoutineEdits {
public:
    // Drops action `index` and restarts his count at 0.
    static bool RemoveAt(ActionManager& manager, int index);
    // Puts a walk at `index` (appended when it equals the count): a use action
    // with no item that only moves him into the zone of the previous action's
    // item and freezes him there. Needs a previous action with an item in a zone.
    static RoutineActionUse* InsertWalkAt(ActionManager& manager, int index);
};

}  // namespace zdr
