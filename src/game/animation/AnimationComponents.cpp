/*
 * Makes the animation components known to the type registry by name and adds the content rule that
 * checks their files.
 */
#include "game/animation/AnimationComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/ReferenceCheck.h"
#include "game/animation/AnimationContentCheck.h"
#include "game/animation/DirectorAnimation.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/TaskScheduler.h"

namespace zdr {

void RegisterAnimationComponents() {
    // The static initializer runs on the first call only, so calling this function again does not
    // add the rule twice; the type registrations below do run each time.
    static const bool once = [] {
        engine::ReferenceCheck::AddRule("animation files", &AnimationContentCheck::Files);
        return true;
    }();
    (void)once;
    engine::TypeRegistry::Register<TaskScheduler>("TaskScheduler");
    // Item sheets load before the actors start.
    engine::TypeRegistry::Register<ItemAnimationController>("ItemAnimationController", -50);
    engine::TypeRegistry::Register<PawnAnimationController>("PawnAnimationController");
    engine::TypeRegistry::Register<DirectorAnimation>("DirectorAnimation");
}

}  // namespace zdr
