#pragma once
#include "game/routine/RoutineActionHitPranko.h"

namespace zdr {


// Mother's form of the catch: the same hits, without stepping aside.
class RoutineActionMotherHitPranko : public RoutineActionHitPranko {
protected:
    bool StepsBesidePranko() const override { return false; }
};

}  // namespace zdr
