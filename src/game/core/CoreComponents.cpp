/*
 * Registers the shared component types by name and the resets of the static text and input state.
 */
#include "game/core/CoreComponents.h"

#include "engine/core/ClassState.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Actor.h"
#include "game/core/ActorBehavior.h"
#include "game/core/InputManager.h"
#include "game/core/LocalizationManager.h"

namespace zdr {

void RegisterCoreComponents() {
    // A static initialiser runs once, so repeated calls add each reset a single time; the type
    // registrations below run on every call.
    static const bool once = (engine::ClassState::Register(&LocalizationManager::ResetClassState),
                              engine::ClassState::Register(&InputManager::Reset), true);
    (void)once;
    engine::TypeRegistry::Register<Actor>("Actor");
    engine::TypeRegistry::Register<ActorBehavior>("ActorBehavior");
    engine::TypeRegistry::Register<LocalizationManager>("LocalizationManager");
}

}  // namespace zdr
