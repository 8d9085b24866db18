// RunToHitPawn starts a routine action (Parts of the routine issue); it is
// filled there, since it needs RoutineActionHitPawn and the action manager.
#include "engine/core/Log.h"
#include "game/world/Pawn.h"

namespace zdr {

void Pawn::RunToHitPawn(Pawn*) {
    engine::Log::Warning(gameObject().path(), ": RunToHitPawn needs the routine actions, which are not built yet");
}

}  // namespace zdr
