/*
 * Edits the live action list of a routine for the tutorials, either dropping one action or
 * inserting a walk that borrows its target zone from the action before it. Each edit checks its
 * input before it changes anything, and a refusal is logged and told to the caller by false or
 * null.
 */
#include "game/scripts/RoutineEdits.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/nav/Zone.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/world/Item.h"

namespace zdr {

bool RoutineEdits::RemoveAt(ActionManager& manager, int index) {
    const int count = static_cast<int>(manager.Actions.size());
    if (index < 0 || index >= count) {
        engine::Log::Warning(manager.gameObject().path(), ": tutorial: no routine action ", index, " to remove (",
                             count, " actions)");
        return false;
    }
    // Later actions move down one place: removing 2 of 0 to 4 turns 3 and 4 into 2 and 3. An
    // active index kept from before could name another action or lie past the end, hence the
    // reset.
    manager.Actions.erase(manager.Actions.begin() + index);
    manager.ActiveActionIndex = 0;
    return true;
}

RoutineActionUse* RoutineEdits::InsertWalkAt(ActionManager& manager, int index) {
    const int count = static_cast<int>(manager.Actions.size());
    // Index 0 is refused because there is no action before it to take a zone from.
    if (index < 1 || index > count) {
        engine::Log::Warning(manager.gameObject().path(), ": tutorial: cannot put a walk at ", index,
                             " (it needs a previous action among ", count, ")");
        return nullptr;
    }
    const RoutineActionUse* previous = manager.ActionAt(index - 1);
    Zone* zone = previous && previous->Item ? previous->Item->Zone.get() : nullptr;
    if (!zone) {
        engine::Log::Warning(manager.gameObject().path(), ": tutorial: cannot put a walk at ", index, ": action ",
                             index - 1, previous && previous->Item ? "'s item is in no zone" : " has no item");
        return nullptr;
    }
    // The component is added after the last check, so a refused call leaves no stray action on the
    // object.
    auto* walk = manager.gameObject().AddComponent<RoutineActionUse>();
    walk->ActionManager = &manager;
    walk->Item = nullptr;
    walk->MaximumPawnDistanceToAction = 0;
    walk->MoveOnly = true;
    walk->MoveZone = zone;
    walk->FreezeAfterCompletion = true;
    walk->MoveLocation = {1, 0, 0};
    // Actions from `index` on move up one place, while ActiveActionIndex is left alone here.
    manager.Actions.insert(manager.Actions.begin() + index, engine::Ref<RoutineActionUse>(walk));
    return walk;
}

}  // namespace zdr
