// Running to hit a pawn is one of the routine's actions; while a pawn has no
// routine to run it, the request is only reported.
#include "engine/core/Log.h"
#include "game/world/Pawn.h"

namespace zdr {

void Pawn::RunToHitPawn(Pawn*) {
    engine::Log::Warning(gameObject().path(), ": RunToHitPawn needs the routine actions, which are not built yet");
}

}  // namespace zdr
