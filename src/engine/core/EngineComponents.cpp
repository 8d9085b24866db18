#include "engine/core/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterEngineComponents() {
    // Filled in as the engine's component types land.
    TypeRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace engine
