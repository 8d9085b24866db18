#pragma once
#include "game/routine/RoutineBehavior.h"

namespace zdr {

class Item;

// Grumbold's visits to the launch pad: after a visit has found it tricked,
// the third visit clears its trick so it can be tricked again.
class Level206RoutineBehavior : public RoutineBehavior {
public:
    engine::Ref<Item> LaunchPad;
    int LaunchCount = 0;
    bool Aux = false;

    void OnStartRoutineAction(RoutineAction* startedAction) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
