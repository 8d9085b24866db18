#pragma once
#include <vector>

#include "game/routine/RoutineAction.h"

namespace zdr {


// Another character runs to Grumbold and hits him (the target is drawn
// inside the hitter's animation).
class RoutineActionHitPawn : public RoutineAction {
public:
    std::vector<AnimationState> HitPawnSequence;
    int ItemIndex = 0;

    RoutineActionHitPawn();
    void OnActionStarted(RoutineAction* prevAction) override;
    void OnActionStopped(RoutineAction* nextAction) override;
    bool IsAtActionLocation(Pawn* pawn) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
