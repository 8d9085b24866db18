#pragma once
#include "game/routine/RoutineAction.h"

namespace zdr {


// Grumbold has noticed something from afar (a prepared item, an animal)
// and runs over to it.
class RoutineActionSurpriseFar : public RoutineAction {
public:
    bool PostponeAlarm = false;

    RoutineActionSurpriseFar();
    engine::TexturePtr BubbleIcon() const override;
    engine::TexturePtr BubbleMotherIcon() const override;
    void OnActionStarted(RoutineAction* prevAction) override;
    void OnActionStopped(RoutineAction* nextAction) override;
    void StopAction(bool canPostponeStop) override;
    bool IsAlarmPostponed() const override { return PostponeAlarm; }
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
