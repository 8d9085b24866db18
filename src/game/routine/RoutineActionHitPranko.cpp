#include "game/routine/RoutineActionHitPranko.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/animation/PawnAnimationController.h"
#include "game/world/Pawn.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineGrumboldCalls.h"

namespace zdr {

RoutineActionHitPranko::RoutineActionHitPranko() {
    MaximumPawnDistanceToAction = 0.03f;
    MoveThreshold = 0.03f;
}

// Height and zone are ignored: horizontal distance alone decides, and a missing pawn or target
// counts as not there.
bool RoutineActionHitPranko::IsAtActionLocation(Pawn* pawn) {
    Pawn* target = Target.get();
    return pawn && target && std::fabs(pawn->position().x - target->position().x) <= MaximumPawnDistanceToAction;
}

void RoutineActionHitPranko::OnActionStarted(RoutineAction*) {
    Pawn* o = Owner();
    if (!o) return;
    o->PauseMovement();
    if (StepsBesidePranko()) RoutineGrumboldCalls::MoveToEmptySpace(o);
    const int r = engine::Random::Range(0, 100);
    const std::vector<AnimationState>& sequence = r < 26 ? Sequence1 : r < 51 ? Sequence2 : r < 76 ? Sequence3
                                                                                                : Sequence4;
    RoutineGrumboldCalls::SetPlayingPrankoHit(o);
    // Pranko is drawn inside the hit: his own controller goes out of sight
    // (his SetHidden only marks him as hiding).
    ShowTarget(false);
    if (ActionManager) ActionManager->Freeze();
    // The hit is the game's last animation: if it cannot play, its end is
    // reported at once so the level still ends.
    if (!PlayOwnerSequence(sequence)) {
        ShowTarget(true);
        o->OnAnimationSequenceEnded();
    }
}

void RoutineActionHitPranko::ShowTarget(bool shown) {
    Pawn* pranko = Target.get();
    if (pranko && pranko->AnimController) pranko->AnimController->Hidden = !shown;
}

void RoutineActionHitPranko::Reflect(engine::Reflector& r) {
    RoutineAction::Reflect(r);
    r.Field("Sequence1", Sequence1);
    r.Field("Sequence2", Sequence2);
    r.Field("Sequence3", Sequence3);
    r.Field("Sequence4", Sequence4);
}

}  // namespace zdr
