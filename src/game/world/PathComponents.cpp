/*
 * Adds the stair state's reset to the engine's class state, and two debug components to its type
 * registry.
 */
#include "game/world/PathComponents.h"

#include "engine/core/ClassState.h"
#include "engine/core/TypeRegistry.h"
#include "game/world/PathDebugDriver.h"
#include "game/world/PathDebugPawn.h"
#include "game/world/StairState.h"

namespace zdr {

void RegisterPathComponents() {
    // The static's initializer runs on the first call only, so Reset is registered once.
    static const bool once = (engine::ClassState::Register(&StairState::Reset), true);
    (void)once;
    engine::TypeRegistry::Register<PathDebugPawn>("PathDebugPawn");
    engine::TypeRegistry::Register<PathDebugDriver>("PathDebugDriver");
}

}  // namespace zdr
