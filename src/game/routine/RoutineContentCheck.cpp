/*
 * Looks through a scene's routines for content that cannot work and adds a readable line per
 * problem to the list it is given; the scene itself is not changed. One rule follows the owner's
 * way through linked doors to the zones of his actions and checks the starting index. The other
 * compares the steps and positions that named items assume with the real length of the routines.
 * Both read a routine through ActionsOf, so their action numbers agree.
 */
#include "game/routine/RoutineContentCheck.h"

#include <set>

#include "engine/core/Scene.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/world/Door.h"
#include "game/nav/Zone.h"

namespace zdr {
namespace {

std::string FileOf(const engine::Scene& scene) {
    return scene.sourcePath().empty() ? scene.name() : scene.sourcePath();
}

// A door's own Zone wins; otherwise it is the nearest parent that carries a Zone component, or
// null when there is none.
zdr::Zone* ZoneOfDoor(const Door* door) {
    if (!door) return nullptr;
    if (door->Zone) return door->Zone.get();
    for (engine::GameObject* p = door->gameObject().parent(); p; p = p->parent())
        if (auto* z = p->GetComponent<zdr::Zone>()) return z;
    return nullptr;
}

// The zones reachable from `start` through doors and stairs and their partners.
std::set<const zdr::Zone*> Reachable(const engine::Scene& scene, const zdr::Zone* start) {
    // A zone is pushed only when the set did not hold it yet, so the search ends even when doors
    // link in a circle.
    std::set<const zdr::Zone*> seen{start};
    std::vector<const zdr::Zone*> todo{start};
    const std::vector<Door*> doors = scene.FindObjectsOfType<Door>(true);
    while (!todo.empty()) {
        const zdr::Zone* z = todo.back();
        todo.pop_back();
        for (Door* d : doors) {
            // Links are followed one way, from a door to its LinkTo. If only A's door links to B,
            // then B is reachable from A but not A from B. Whether a door is locked plays no part.
            if (ZoneOfDoor(d) != z || !d->LinkTo) continue;
            const zdr::Zone* next = ZoneOfDoor(d->LinkTo.get());
            if (next && seen.insert(next).second) todo.push_back(next);
        }
    }
    return seen;
}

// The manager's own list goes first, and the components on Routine count only when that list
// yields nothing. Empty entries are skipped before numbering: in {a, null, b}, b is action 1 in
// the messages.
std::vector<RoutineActionUse*> ActionsOf(const ActionManager& manager) {
    std::vector<RoutineActionUse*> actions;
    for (const auto& a : manager.Actions)
        if (a) actions.push_back(a.get());
    if (actions.empty() && manager.Routine) actions = manager.Routine->GetComponents<RoutineActionUse>();
    return actions;
}

// "Scenes/L.yaml:12: Deck/Hatch: TrickItem.name"
std::string ItemPlace(const engine::Scene& scene, const Item& item) {
    std::string file = item.sourceFile().empty() ? FileOf(scene) : item.sourceFile();
    if (item.sourceLine() > 0) file += ":" + std::to_string(item.sourceLine());
    return file + ": " + item.gameObject().path() + ": " + item.typeName() + ".name";
}

const char* OwnerName(PawnRole role) {
    switch (role) {
        case PawnRole::Grumbold: return "Grumbold";
        case PawnRole::Zorna: return "Zorna";
        case PawnRole::Mother: return "Mother";
        default: return "the character";
    }
}

}  // namespace

void RoutineContentCheck::NamedPlaces(const engine::Scene& scene, std::vector<std::string>& problems) {
    const auto managers = scene.FindObjectsOfType<ActionManager>(true);
    for (const Item* item : scene.FindObjectsOfType<Item>(true)) {
        if (const int steps = item->Named().StepsPastItsAction(); steps > 0) {
            for (const ActionManager* manager : managers) {
                const std::vector<RoutineActionUse*> actions = ActionsOf(*manager);
                const int n = static_cast<int>(actions.size());
                // With 5 actions, an item at action 3 that moves 2 steps on reaches 5, which
                // passes; 3 steps reach 6 and are reported. An item used by several actions is
                // tested at each of them.
                for (int i = 0; i < n; ++i) {
                    // One past the last action is where a routine stands before it wraps.
                    if (actions[static_cast<std::size_t>(i)]->Item.get() != item || i + steps <= n) continue;
                    problems.push_back(ItemPlace(scene, *item) + ": the rules named \"" + item->gameObject().name() +
                                       "\" move the routine " + std::to_string(steps) + " actions on from its action " +
                                       std::to_string(i) + ", but " + manager->gameObject().path() + " has " +
                                       std::to_string(n) + (n == 1 ? " action" : " actions"));
                }
            }
        }
        for (const NamedRules::RoutinePlace& place : item->Named().FixedRoutinePlaces()) {
            for (const ActionManager* manager : managers) {
                const Pawn* owner = manager->Owner.get();
                // A place concerns only routines whose owner has the named role.
                if (!owner || owner->Role() != place.owner) continue;
                const int n = static_cast<int>(ActionsOf(*manager).size());
                // The range must end within the list: index 4 with count 2 needs 6 actions, so a
                // routine of 5 is reported.
                if (place.index + place.count <= n) continue;
                const std::string which = place.count == 1 ? "action " + std::to_string(place.index)
                                                           : std::to_string(place.count) + " actions from " +
                                                                 std::to_string(place.index) + " on";
                problems.push_back(ItemPlace(scene, *item) + ": the rules named \"" + item->gameObject().name() + "\" drop " +
                                   OwnerName(place.owner) + "'s routine " + which + ", but " +
                                   manager->gameObject().path() + " has " + std::to_string(n) +
                                   (n == 1 ? " action" : " actions"));
            }
        }
    }
}

// An action yields at most one problem, since a failed test goes straight on to the next action;
// those that pass are counted as startable.
void RoutineContentCheck::Routines(const engine::Scene& scene, std::vector<std::string>& problems) {
    const std::string file = FileOf(scene);
    for (const ActionManager* manager : scene.FindObjectsOfType<ActionManager>(true)) {
        const std::string where = file + ": " + manager->gameObject().path() + ": ActionManager";
        const Pawn* owner = manager->Owner.get();
        if (!owner) {
            problems.push_back(where + ": Owner is not set; the routine has nobody to run it");
            continue;
        }
        const std::vector<RoutineActionUse*> actions = ActionsOf(*manager);
        if (actions.empty()) continue;  // a character that only stands is allowed
        // Without a zone for the owner there is no place to search from, so the set stays empty
        // and the reach test below is skipped.
        const auto reachable = owner->Zone ? Reachable(scene, owner->Zone.get()) : std::set<const zdr::Zone*>{};
        int startable = 0;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const RoutineActionUse* a = actions[i];
            const std::string at = where + ": action " + std::to_string(i) + " (" + a->gameObject().path() + "): ";
            const zdr::Zone* goal = nullptr;
            if (a->MoveOnly) {
                goal = a->MoveZone.get();
                if (!goal) {
                    problems.push_back(at + "a move-only action without MoveZone");
                    continue;
                }
            } else if (a->Item) {
                goal = a->Item->Zone.get();
                if (!goal) {
                    problems.push_back(at + "its item " + a->Item->gameObject().path() +
                                       " has no Zone; nobody can walk to it");
                    continue;
                }
            } else if (a->Target) {
                // An action with only a target pawn counts as startable without a zone or reach
                // test.
                ++startable;
                continue;
            } else {
                problems.push_back(at + "names no item, place or pawn; it can never start");
                continue;
            }
            if (owner->Zone && !reachable.count(goal)) {
                problems.push_back(at + "zone " + goal->gameObject().path() + " cannot be reached from " +
                                   owner->Zone->gameObject().path() + " through doors");
                continue;
            }
            ++startable;
        }
        if (startable == 0) problems.push_back(where + ": no action of the routine can start; it never advances");
        const int n = static_cast<int>(actions.size());
        // n is above 0 here, as empty routines were skipped. With 5 actions the index may be 0 to
        // 4; -1 and 5 are reported.
        if (manager->ActionStartIndex < 0 || manager->ActionStartIndex >= n)
            problems.push_back(where + ": ActionStartIndex " + std::to_string(manager->ActionStartIndex) +
                               " is outside its " + std::to_string(n) + " actions");
    }
}

}  // namespace zdr
