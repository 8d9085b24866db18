// The rules StartNextAction applies before the next routine action starts.
#include "game/world/Item.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"

namespace zdr {

void ActionManager::ApplyStartRules() {
    const int i = ActiveActionIndex;
    if (RemoveWateringCan && i == 2) {
        RemoveNow = true;
        RemoveActionByItem(ItemOfAction(1));
    }
    const int p = GetLastActiveIndex(ActiveActionIndex);
    if (RoutineActionUse* last = ActionAt(p); last && last->RemoveActionAfterUse) {
        RemoveActionByIndex(p);
        ActiveActionIndex = p < static_cast<int>(Actions.size()) ? p : 0;
    }
}

}  // namespace zdr
