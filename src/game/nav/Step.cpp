#include "game/nav/Step.h"

#include <utility>

#include "game/core/Actor.h"
#include "game/nav/Passage.h"
#include "game/nav/Zone.h"

namespace zdr {

Step::Step() = default;

Step::Step(const engine::Vector3& location) : TargetLocation(location) {}

Step::Step(const engine::Vector3& location, bool complexMove, Passage* door)
    : TargetLocation(location), ComplexMove(complexMove) {
    if (door) TargetTransition = door->AsStairs();
}

Step::Step(const engine::Vector3& location, Zone* endZone)
    : TargetLocation(location), EndZone(endZone), TransferToZone(true) {}

Step::Step(const engine::Vector3& location, bool complexMove, Zone* endZone)
    : TargetLocation(location), EndZone(endZone), TransferToZone(true), ComplexMove(complexMove) {}

Step::Step(Passage* door) {
    if (!door) return;
    TargetLocation = door->PassageActor().position();
    TargetDoor = door->AsDoor();
    Target = door->AsItem();
    if (engine::Ref<Transition> stairs = door->AsStairs()) {
        IsTransition = true;
        TargetTransition = std::move(stairs);
    } else {
        IsPortal = true;
        IsUp = door->WalksUp();
    }
}

Step::Step(engine::Ref<Item> item, const engine::Vector3& location, bool walkUp, bool overrideY)
    : TargetLocation(location), IsItem(true), Target(std::move(item)), IsUp(walkUp), ItemOverrideY(overrideY) {}

}  // namespace zdr
