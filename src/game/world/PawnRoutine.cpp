// Running to hit a pawn is one of the routine's actions; while a pawn has no
// routine to run it, the request is only reported.
#include "engine/core/Log.h"
#include "game/animation/AnimationRoutineLink.h"
#include "game/world/Pawn.h"

namespace zdr {

void Pawn::RunToHitPawn(Pawn* p) {
    if (auto* routine = dynamic_cast<AnimationRoutineLink*>(GetActionManager())) {
        routine->RunToHitPawn(p);
        return;
    }
    engine::Log::Warning(gameObject().path(), ": RunToHitPawn: this pawn has no routine to run it");
}

}  // namespace zdr
