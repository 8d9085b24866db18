#pragma once
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Pawn;

// Zorna feeding the bird on its perch: her endless loop there ends of
// itself `TimeToStopAnimation` seconds after it began.
class BirdPerchBehavior : public ActorBehavior {
public:
    AnimationState StartAnimation = AnimationState::Stand_Down;
    engine::Ref<Pawn> Zorna;
    float TimeToStopAnimation = 3;
    float StartTime = -1;

    void Awake() override { SetEnabled(false); }
    void PlayAnimation(std::string_view currentAnimation) override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
