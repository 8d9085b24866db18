/*
 * Takes Zorna through three flags: HitPawnFlag from HitPawn on, ZornaKartReady once she is held at
 * ZornaPos, and GoBackToKart once Grumbold plays FixMid. PlayAnimation holds and releases her,
 * while Update watches Grumbold in between.
 */
#include "game/scripts/Level204ZornaBehavior.h"

#include "game/animation/PawnAnimationController.h"
#include "game/routine/ActionManager.h"
#include "game/world/Pawn.h"

namespace zdr {

namespace {

// A manager of another type gives null, as a null pawn does, and the Frozen steps are then
// skipped.
ActionManager* ManagerOf(Pawn* pawn) { return pawn ? dynamic_cast<ActionManager*>(pawn->GetActionManager()) : nullptr; }

}  // namespace

void Level204ZornaBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    Pawn* zorna = Zorna.get();
    // Holding her waits for the animation after HitPawn, so that standing does not replace the hit
    // itself.
    if (HitPawnFlag) {
        HitPawnFlag = false;
        if (ActionManager* m = ManagerOf(zorna)) m->Frozen = true;
        if (zorna && zorna->AnimController) zorna->AnimController->SwitchToStandAnimation();
        if (zorna) zorna->SetPosition(ZornaPos);
        ZornaKartReady = true;
    }
    if (GoBackToKart) {
        GoBackToKart = false;
        if (ActionManager* m = ManagerOf(zorna)) m->Frozen = false;
    }
    if (name == "HitPawn") HitPawnFlag = true;
}

void Level204ZornaBehavior::Update() {
    Pawn* g = Grumbold.get();
    if (!ZornaKartReady || !g || !g->AnimController || !g->AnimController->IsPlaying(AnimationState::FixMid)) return;
    // Frozen stays set here; it is cleared at the next PlayAnimation.
    ZornaKartReady = false;
    GoBackToKart = true;
}

void Level204ZornaBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Zorna", Zorna);
    r.Field("Grumbold", Grumbold);
    r.Field("ZornaPos", ZornaPos);
    r.Field("HitPawnFlag", HitPawnFlag);
    r.Field("ZornaKartReady", ZornaKartReady);
    r.Field("GoBackToKart", GoBackToKart);
}

}  // namespace zdr
