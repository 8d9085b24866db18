#pragma once
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

// Pranko stands still to whistle: the whistle stops his walk where he is.
class Pranko114Behavior : public ActorBehavior {
public:
    AnimationState WhistleAnimation = AnimationState::Whistle;

    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
