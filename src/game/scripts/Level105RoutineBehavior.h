#pragma once
#include "engine/core/Ref.h"
#include "game/routine/RoutineBehavior.h"

namespace zdr {

class Item;

// Grumbold plays the piano to its end, whatever rings; on his way to the
// stinking plant a call waiting for him takes him to the phone.
class Level105RoutineBehavior : public RoutineBehavior {
public:
    engine::Ref<Item> Piano;
    engine::Ref<Item> PlantStink;

    void OnStartRoutineAction(RoutineAction* startedAction) override;
    void OnMoveToRoutineAction(RoutineAction* targetAction) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
