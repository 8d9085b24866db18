/*
 * Chooses whom a catcher hits and hands the routine over to that hit. The pending advance, the
 * freeze and the running action are cleared before the urgent action starts, and its target may
 * still be null.
 */
#include "game/characters/PrankoCatch.h"

#include "game/core/IGameInfo.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionHitPranko.h"
#include "game/world/Pawn.h"

namespace zdr {

Pawn* PrankoCatch::Target(Pawn* placed) {
    if (placed) return placed;
    IGameInfo* game = IGameInfo::Current();
    return game ? game->GetPranko() : nullptr;
}

bool PrankoCatch::StartHit(ActionManager* manager, RoutineActionHitPranko* hit, Pawn* placed) {
    if (!manager || !hit) return false;
    manager->CancelPendingAdvance();
    manager->Unfreeze(true);
    manager->StopCurrentAction(false);
    hit->Target = Target(placed);
    hit->Urgent = false;
    manager->StartUrgentAction(hit, nullptr);
    return true;
}

}  // namespace zdr
