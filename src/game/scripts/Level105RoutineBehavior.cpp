/*
 * Switches AlarmNextAction on Grumbold's action manager, off when an action on the piano starts
 * and on when he sets out for the plant. Other actions leave the flag as it was.
 */
#include "game/scripts/Level105RoutineBehavior.h"

#include "game/routine/ActionManager.h"
#include "game/routine/RoutineAction.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"

namespace zdr {

namespace {

// An unset item must not match: without that check, an action with no item would equal the null
// reference and pass.
bool Targets(const RoutineAction* action, const engine::Ref<Item>& item) {
    return action && item && action->Item.get() == item.get();
}

}  // namespace

void Level105RoutineBehavior::OnStartRoutineAction(RoutineAction* startedAction) {
    if (!Targets(startedAction, Piano)) return;
    if (ActionManager* manager = BehaviorTargets::GrumboldManager()) manager->AlarmNextAction = false;
}

void Level105RoutineBehavior::OnMoveToRoutineAction(RoutineAction* targetAction) {
    if (!Targets(targetAction, PlantStink)) return;
    if (ActionManager* manager = BehaviorTargets::GrumboldManager()) manager->AlarmNextAction = true;
}

void Level105RoutineBehavior::Reflect(engine::Reflector& r) {
    RoutineBehavior::Reflect(r);
    r.Field("Piano", Piano);
    r.Field("PlantStink", PlantStink);
}

}  // namespace zdr
