/*
 * Stops the level's Pranko when the whistle animation is played, after the base class has handled
 * the name; other animations leave his movement alone.
 */
#include "game/scripts/Pranko114Behavior.h"

#include "game/animation/StateName.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Pawn.h"

namespace zdr {

void Pranko114Behavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (name != StateNameView(WhistleAnimation)) return;
    if (Pawn* pranko = BehaviorTargets::LevelPranko()) pranko->StopMovement();
}

void Pranko114Behavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("WhistleAnimation", WhistleAnimation);
}

}  // namespace zdr
