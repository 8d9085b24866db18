/*
 * Changes the chair's looping look as animations begin. A tricked book at ChairAssemblyElectric
 * just raises ChairAngryAux; the next call puts the sawing look on.
 */
#include "game/scripts/Level113Behavior.h"

#include "game/animation/ItemAnimationController.h"
#include "game/items/TrickItem.h"

namespace zdr {

void Level113Behavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    ItemAnimationController* look = Chair ? Chair->AnimController.get() : nullptr;
    // If that next animation is SurpriseNotFound, ChairAssembly replaces the sawing loop further
    // down in the same call, so this step has to come first.
    if (ChairAngryAux) {
        ChairAngryAux = false;
        if (look) look->PlayLoopingAnimation(ItemAnimationState::ChairAssemblySAW);
    }
    if (name == "ChairAssemblyElectric" && ChairBook && ChairBook->Tricked) {
        ChairAngryAux = true;
    } else if (name == "SurpriseNotFound" && Chair) {
        Chair->SetObjectHidden(false);
        if (look) look->PlayLoopingAnimation(ItemAnimationState::ChairAssembly);
    }
}

void Level113Behavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Chair", Chair);
    r.Field("ChairBook", ChairBook);
    r.Field("ChairAngryAux", ChairAngryAux);
}

}  // namespace zdr
