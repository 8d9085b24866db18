/*
 * Fills the type registry with the engine's component types and hooks the application's reset into
 * the class state.
 */
#include "engine/runtime/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterEngineComponents() {
    // The static's initialiser runs once per process, so repeated calls don't register the reset
    // again; the type registrations below do repeat.
    static const bool once = [] {
        ClassState::Register(&Application::Reset);
        return true;
    }();
    (void)once;
    TypeRegistry::Register<AudioSource>("AudioSource");
    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<BoxCollider>("BoxCollider");
    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
}

}  // namespace engine
