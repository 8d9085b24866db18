#pragma once
#include <vector>

#include "game/routine/RoutineAction.h"

namespace zdr {


class RoutineActionUseFixingItem;

// First link of the repair: Grumbold fetches the tool he needs.
class RoutineActionGrab : public RoutineAction {
public:
    engine::Ref<RoutineActionUseFixingItem> UseFixingItemAction;
    std::vector<AnimationState> GrabSequence;
    bool PostponeAlarm = false;

    RoutineActionGrab();
    void OnActionStarted(RoutineAction* prevAction) override;
    bool IsAlarmPostponed() const override { return PostponeAlarm; }
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
