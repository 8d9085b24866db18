#pragma once
#include "engine/math/Vector3.h"
#include "game/routine/RoutineBehavior.h"

namespace zdr {

class Item;
class Pawn;

// The parrot's ledge over the cliff: walking to it, Grumbold is put up on
// it, in front of the fence; walking from it to the throne, he is put down
// again at its foot.
class ParrotLedgeBehavior : public RoutineBehavior {
public:
    engine::Ref<Item> ParrotLedge;
    engine::Ref<Item> ParrotCrap;
    engine::Ref<Item> AztecThrone;
    engine::Ref<Item> Fence;
    engine::Vector3 LedgeStartLocation;
    engine::Vector3 LedgeEndLocation;
    engine::Ref<Pawn> Grumbold;
    float LedgeHeightDelta = 0;
    bool IsJumpingFromLedge = false;
    float OriginalHeightDelta = 0;

    void OnStartRoutineAction(RoutineAction* startedAction) override;
    void OnMoveToRoutineAction(RoutineAction* targetAction) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
