/*
 * Registers the animation components with the engine's type registry, each under the string that
 * scenes use for it.
 */
#include "game/animation/AnimationComponents.h"

#include "engine/core/TypeRegistry.h"
#include "game/animation/DirectorAnimation.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/TaskScheduler.h"

namespace zdr {

void RegisterAnimationComponents() {
    engine::TypeRegistry::Register<TaskScheduler>("TaskScheduler");
    // Item sheets load before the actors start.
    engine::TypeRegistry::Register<ItemAnimationController>("ItemAnimationController", -50);
    // No order number is passed here, so these take the registry's default, unlike the item
    // controller above.
    engine::TypeRegistry::Register<PawnAnimationController>("PawnAnimationController");
    engine::TypeRegistry::Register<DirectorAnimation>("DirectorAnimation");
}

}  // namespace zdr
