#pragma once
#include "game/routine/RoutineAction.h"

namespace zdr {


// Standing frightened while another character comes to hit him; it ends by
// its duration.
class RoutineActionWaitInFear : public RoutineAction {
public:
    AnimationState FearAnimation = AnimationState::WaitInFear;

    RoutineActionWaitInFear();
    void OnActionStarted(RoutineAction* prevAction) override;
    void OnActionStopped(RoutineAction* nextAction) override;
    bool IsAtActionLocation(Pawn*) override { return true; }
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
