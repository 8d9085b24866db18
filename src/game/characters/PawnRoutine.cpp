/*
 * Passes a pawn's run to hit another on to its action manager, and logs a warning when that is
 * missing or is not an AnimationRoutineLink.
 */
#include "engine/core/Log.h"
#include "game/animation/AnimationRoutineLink.h"
#include "game/characters/Pawn.h"

namespace zdr {

void Pawn::RunToHitPawn(Pawn* p) {
    if (auto* routine = dynamic_cast<AnimationRoutineLink*>(GetActionManager())) {
        routine->RunToHitPawn(p);
        return;
    }
    engine::Log::Warning(gameObject().path(), ": RunToHitPawn: this pawn has no routine to run it");
}

}  // namespace zdr
