/*
 * Hands three routine references of a pawn to the reflector; the includes above supply the
 * complete types behind those references.
 */
#include "game/routine/RoutinePawnFields.h"

#include "game/world/Pawn.h"
#include "game/routine/RoutineActionHitPawn.h"
#include "game/routine/RoutineActionWaitInFear.h"
#include "game/routine/RoutineBehavior.h"

namespace zdr {

void ReflectPawnRoutineFields(engine::Reflector& r, Pawn& pawn) {
    r.Field("RoutineBehavior", pawn.RoutineBehavior);
    r.Field("HitPawnAction", pawn.HitPawnAction);
    r.Field("WaitInFearAction", pawn.WaitInFearAction);
}

}  // namespace zdr
