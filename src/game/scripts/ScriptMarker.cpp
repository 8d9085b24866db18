/*
 * Shows a looping item animation on request and hides it again, through a controller that is set
 * beforehand or found among the children at start.
 */
#include "game/scripts/ScriptMarker.h"

#include "engine/core/Log.h"
#include "game/animation/ItemAnimationController.h"

namespace zdr {

void ScriptMarker::Start() {
    // A controller that is already set is kept; the search is just a fallback.
    if (!Controller) Controller = GetComponentInChildren<ItemAnimationController>();
    if (!Controller)
        engine::Log::Warning("ScriptMarker \"", gameObject().name(), "\": no item animation controller among its children");
}

void ScriptMarker::PlayAnimation(ItemAnimationState state) {
    ItemAnimationController* controller = Controller.get();
    if (!controller) return;
    controller->Hidden = false;
    controller->PlayLoopingAnimation(state);
}

void ScriptMarker::StopAnimation() {
    // The controller is hidden and its animation is not stopped; PlayAnimation shows it again.
    if (ItemAnimationController* controller = Controller.get()) controller->Hidden = true;
}

void ScriptMarker::Reflect(engine::Reflector& r) { r.Field("Controller", Controller); }

}  // namespace zdr
