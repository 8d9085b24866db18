#include "engine/core/EngineComponents.h"

namespace engine {

void RegisterEngineComponents() {
    // Filled in as the engine's component types land.
}

}  // namespace engine
