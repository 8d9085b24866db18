#pragma once
#include "engine/math/Vector3.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class TrickItem;

// Fifi the dog: tricked, she runs off with her prize to the far end and
// waits there; untricked she is back at her start, and after his repair she
// sits as before.
class FifiBehavior : public ActorBehavior {
public:
    engine::Ref<TrickItem> Fifi;
    engine::Ref<TrickItem> TakeFifi;
    float FifiSpeed = 1;
    engine::Vector3 StartPosition{5.09f, -3.049f, -0.04999987f};
    engine::Vector3 EndPosition{-1, -3.049f, -0.04999987f};
    bool FifiTricked = false;
    bool PlayAnimationAux = false;
    bool AfterFix = false;

    void Update() override;
    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
