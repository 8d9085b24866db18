#pragma once
#include "engine/core/Ref.h"
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"

namespace engine {
class GameObject;
}

namespace zdr {

class Pawn;
class TrickItem;

// On Mother: her sleeping loop lets go once when it starts, and her nap
// sequence jumps on to its waking step unless Grumbold is at the trick that
// keeps her asleep; her urgent action sends the nap back to its first step.
class MotherWakeSleepBehavior : public ActorBehavior {
public:
    AnimationState TargetAnimation = AnimationState::SitLoop;
    engine::Ref<Pawn> TargetMother, TargetGrumbold;
    engine::Ref<TrickItem> TargetItem;
    int TargetSequenceIndex = 0;
    engine::Ref<engine::GameObject> ProgressBar;  // carries the nap's ProgressBar

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

private:
    void OnMotherUrgentAction();
    void RestoreBar();
    unsigned long long urgent_ = 0;
};

}  // namespace zdr
