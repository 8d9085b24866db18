/*
 * Notes that BridgeLook or BridgeLeave has begun and shows the rail when the animation sequence
 * ends. The rail is not hidden here.
 */
#include "game/scripts/Level202Behavior.h"

#include "game/world/Item.h"

namespace zdr {

void Level202Behavior::PlayAnimation(std::string_view currentAnimation) {
    ActorBehavior::PlayAnimation(currentAnimation);
    if (currentAnimation == "BridgeLook") ToggleBridgeLook = true;
    if (currentAnimation == "BridgeLeave") ToggleBridgeLeave = true;
}

void Level202Behavior::OnAnimationSequenceEnded() {
    // Each flag is cleared even when there is no rail, so neither carries over into a later
    // sequence.
    for (bool* flag : {&ToggleBridgeLook, &ToggleBridgeLeave}) {
        if (!*flag) continue;
        if (Item* rail = BridgeRail.get()) rail->SetObjectHidden(false);
        *flag = false;
    }
}

void Level202Behavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("BridgeRail", BridgeRail);
    r.Field("ToggleBridgeLook", ToggleBridgeLook);
    r.Field("ToggleBridgeLeave", ToggleBridgeLeave);
}

}  // namespace zdr
