#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace zdr {

// A small per-level add-on that reacts to its character's animations.
class ActorBehavior : public engine::Component {
public:
    std::string CurrentAnimation;  // name of the animation the owner plays now

    virtual void PlayAnimation(std::string_view currentAnimation) { CurrentAnimation = currentAnimation; }
    virtual void OnAdvanceFrame(int /*frameIndex*/) {}
    // True when the behaviour takes over Grumbold's angry animation.
    virtual bool OnPlayAngryAnimation() { return false; }
    virtual void OnAnimationSequenceEnded() {}
    virtual bool CanSeePranko() { return true; }
    virtual void OnCaughtPranko() {}
    virtual bool CanCheckSurpriseActionFar() { return true; }

    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
