/*
 * Ends Zorna's endless loop a set time after StartAnimation is reported. PlayAnimation enables the
 * behaviour and notes the time, and Update then waits, tells her controller to ignore the infinite
 * loop once, and disables the behaviour again.
 */
#include "game/scripts/BirdPerchBehavior.h"

#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"
#include "game/world/Pawn.h"

namespace zdr {

void BirdPerchBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    // Other animations neither start nor cancel the count, while a repeat of StartAnimation
    // restarts it.
    if (name != StateNameView(StartAnimation)) return;
    SetEnabled(true);
    StartTime = static_cast<float>(engine::Time::time);
}

void BirdPerchBehavior::Update() {
    // A StartTime of 0 or below means nothing is being timed. Started at 12 with 3 seconds to
    // wait, the loop is released by the first Update at 15 or later.
    if (StartTime <= 0 || engine::Time::time - StartTime < TimeToStopAnimation) return;
    SetEnabled(false);
    StartTime = -1;
    // Only Zorna has this loop to end; without her there is nothing to do.
    if (Pawn* zorna = Zorna.get(); zorna && zorna->AnimController) zorna->AnimController->SetIgnoreInfiniteLoopOnce();
}

void BirdPerchBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("StartAnimation", StartAnimation);
    r.Field("Zorna", Zorna);
    r.Field("TimeToStopAnimation", TimeToStopAnimation);
    r.Field("StartTime", StartTime);
}

}  // namespace zdr
