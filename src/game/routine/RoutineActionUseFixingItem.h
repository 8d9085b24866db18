#pragma once
#include <vector>

#include "game/routine/RoutineActionUse.h"

namespace zdr {

class RoutineActionReturn;
class TrickItem;

// Second link of the repair: the tool is used on the prepared item. A tool
// that was itself prepared is fallen for first, and the repair tried again.
class RoutineActionUseFixingItem : public RoutineActionUse {
public:
    engine::Ref<RoutineActionReturn> ReturnFixingItemAction;
    std::vector<AnimationState> UseFixingItemSequence;
    bool ShouldReturnFixingItem = false;
    engine::Ref<zdr::TrickItem> TrickedItem;
    bool RedoAction = false;
    bool SecondTime = false;

    // Its end starts the tool's return, which then hands back to the routine.
    bool HandsOnToReturn() const { return ShouldReturnFixingItem && !RedoAction && ReturnFixingItemAction; }

    void OnActionStarted(RoutineAction* prevAction) override;
    void OnActionStopped(RoutineAction* nextAction) override;
    void SetFinished(bool value) override;
    void StopAction(bool canPostponeStop) override;
    void Reflect(engine::Reflector& r) override;

private:
    void TryFix();
    engine::Ref<zdr::Item> trickedItem_;  // the item to repair, kept while the tool is the action's item
};

}  // namespace zdr
