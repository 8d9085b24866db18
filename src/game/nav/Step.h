#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace zdr {

class Door;
class Item;
class Passage;
class Transition;
class Zone;

// One leg of a movement: made by the path builder, read by the path follower.
class Step {
public:
    engine::Ref<Door> TargetDoor;
    engine::Vector3 TargetLocation;
    bool IsPortal = false;
    bool IsItem = false;
    engine::Ref<Item> Target;
    bool IsUp = false;
    bool IsTransition = false;
    engine::Ref<Transition> TargetTransition;
    engine::Ref<Zone> EndZone;
    bool TransferToZone = false;
    bool ComplexMove = false;
    bool ItemOverrideY = false;

    Step();
    explicit Step(const engine::Vector3& location);
    Step(const engine::Vector3& location, bool complexMove, Passage* door);
    Step(const engine::Vector3& location, Zone* endZone);
    Step(const engine::Vector3& location, bool complexMove, Zone* endZone);
    // Through a door or stairs; a none door gives an empty step.
    explicit Step(Passage* door);
    // To an item at `location`, which is then used (Pawn::StepToItem).
    Step(engine::Ref<Item> item, const engine::Vector3& location, bool walkUp, bool overrideY);
};

}  // namespace zdr
