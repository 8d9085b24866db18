/*
 * Puts the debug pawn and its driver into the engine's type registry, each under its own class
 * name.
 */
#include "game/pathdebug/PathDebugComponents.h"

#include "engine/core/TypeRegistry.h"
#include "game/pathdebug/PathDebugDriver.h"
#include "game/pathdebug/PathDebugPawn.h"

namespace zdr {

void RegisterPathDebugComponents() {
    engine::TypeRegistry::Register<PathDebugPawn>("PathDebugPawn");
    engine::TypeRegistry::Register<PathDebugDriver>("PathDebugDriver");
}

}  // namespace zdr
