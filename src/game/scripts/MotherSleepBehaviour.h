#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Pawn;
class TrickItem;

// On Mother: she sits down at her item and sleeps, and wakes again; Grumbold
// hears of both (GrumboldMotherBehaviour), and his trick puts her to sleep.
class MotherSleepBehaviour : public ActorBehavior {
public:
    using GrumboldWait = engine::Event<>;
    static inline GrumboldWait OnMotherSit;
    static inline GrumboldWait OnMotherWake;

    AnimationState FirstAnimation = AnimationState::SitDown;
    AnimationState LastAnimation = AnimationState::SitUp;
    AnimationState TargetAnimation = AnimationState::SitLoop;
    engine::Ref<Pawn> TargetMother, TargetGrumbold;
    engine::Ref<TrickItem> MotherItem, TargetItem;
    bool RepeatSleep = true;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

    static void ResetClassState() {
        OnMotherSit.Clear();
        OnMotherWake.Clear();
    }

private:
    Pawn* Mother() const;
    void OnMotherSleep();
    unsigned long long sleep_ = 0;
};

}  // namespace zdr
