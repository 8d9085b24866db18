/*
 * Gives the table its eating look at SitSteakEat and its empty look at the next PlayAnimation,
 * with LastWasEatingAnimation linking the two calls.
 */
#include "game/scripts/Level110Behavior.h"

#include "game/items/TrickItem.h"

namespace zdr {

void Level110Behavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    TrickItem* steak = SteakTable.get();
    // When SitSteakEat follows itself, the empty look is set first and the eating look then
    // replaces it.
    if (LastWasEatingAnimation) {
        LastWasEatingAnimation = false;
        if (steak) steak->PlayItemAnimation(ItemAnimationState::SteakTableEmpty);
    }
    if (name == "SitSteakEat") {
        if (steak) steak->PlayItemAnimation(ItemAnimationState::SteakTableEating);
        LastWasEatingAnimation = true;
    }
}

void Level110Behavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("SteakTable", SteakTable);
    r.Field("LastWasEatingAnimation", LastWasEatingAnimation);
}

}  // namespace zdr
