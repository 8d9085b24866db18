#pragma once
#include "game/routine/RoutineAction.h"

namespace zdr {


// Grumbold has stepped on or bumped into a prepared item on his way.
class RoutineActionSurpriseNear : public RoutineAction {
public:
    RoutineActionSurpriseNear();
    void OnActionStarted(RoutineAction* prevAction) override;
    void OnActionStopped(RoutineAction* nextAction) override;
    bool IsAtActionLocation(Pawn*) override { return true; }
    void StopAction(bool canPostponeStop) override;
};

}  // namespace zdr
