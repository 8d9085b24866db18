#pragma once
#include <vector>

#include "game/routine/RoutineAction.h"

namespace zdr {


// Last link of the repair: the tool goes back to its place.
class RoutineActionReturn : public RoutineAction {
public:
    std::vector<AnimationState> ReturnSequence;

    RoutineActionReturn();
    void OnActionStarted(RoutineAction* prevAction) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
