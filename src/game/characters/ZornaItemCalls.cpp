// What the item rules change of Zorna: her routine, her hit on Grumbold,
// her kept workout.
#include "game/characters/Zorna.h"

#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionHitPawn.h"

namespace zdr {

Item* Zorna::RoutineItem(int index) const { return ActionManager ? ActionManager->ItemOfAction(index) : nullptr; }

bool Zorna::RemoveRoutineActionsAndStepBack(int index, int count) {
    // Without a routine the call stops at the null test and reports false.
    return ActionManager && ActionManager->RemoveActionsAndStepBack(index, count);
}

bool Zorna::RestartRoutine() {
    if (!ActionManager) return false;
    // Only the two indices go back to 0; the active action is not stopped here, nor the first one
    // started.
    ActionManager->ActiveActionIndex = 0;
    ActionManager->ActionStartIndex = 0;
    return true;
}

bool Zorna::SetHitSequence(const std::vector<AnimationState>& sequence) {
    RoutineActionHitPawn* hit = HitPawnAction.get();
    if (!hit) return false;
    hit->HitPawnSequence = sequence;
    return true;
}

bool Zorna::SetHitSequenceStart(AnimationState first) {
    RoutineActionHitPawn* hit = HitPawnAction.get();
    // Taking front() of an empty vector is undefined, so an empty sequence is refused.
    if (!hit || hit->HitPawnSequence.empty()) return false;
    hit->HitPawnSequence.front() = first;
    return true;
}

bool Zorna::LoopSpareWorkout() {
    if (!animationWorkoutZorna2) return false;
    animationWorkoutZorna2->InfiniteLoop = true;
    // Both slots now name the same instance, so HeldAnimation returns the looping one for either;
    // the earlier pointer is dropped without being freed.
    animationWorkoutZorna = animationWorkoutZorna2;
    return true;
}

}  // namespace zdr
