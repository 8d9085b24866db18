#pragma once
#include <vector>

#include "game/routine/RoutineAction.h"

namespace zdr {

// Pranko is caught: the catcher goes to him and plays one of four hits;
// the routine stops for good.
class RoutineActionHitPranko : public RoutineAction {
public:
    std::vector<AnimationState> Sequence1, Sequence2, Sequence3, Sequence4;

    RoutineActionHitPranko();
    void OnActionStarted(RoutineAction* prevAction) override;
    bool IsAtActionLocation(Pawn* pawn) override;
    void Reflect(engine::Reflector& r) override;

protected:
    // Grumbold steps beside Pranko first; Mother does not.
    virtual bool StepsBesidePranko() const { return true; }

private:
    void ShowTarget(bool shown);
};

}  // namespace zdr
