#pragma once
#include "engine/math/Vector3.h"
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;

// Grumbold's ski run: his ski animation carries him across the slope from
// `StartX` to `EndX` and back, and the return puts him where he stood.
class SkiBehavior : public ActorBehavior {
public:
    AnimationState SkiNormal = AnimationState::Ski;
    AnimationState SkiTricked = AnimationState::SkiNail;
    AnimationState SkiReturn = AnimationState::SkiHandleReturn;
    AnimationState SkiReturnNail = AnimationState::SkiHandleReturnNail;
    // The broken ski left lying after a nailed run, until he has mended it.
    engine::Ref<Item> SkiiAux;
    // The slope of the level: where a run begins and turns, how fast he
    // goes, and where he stands once the broken ski is mended.
    float StartX = -10.5f;
    float EndX = 7;
    engine::Vector3 RightVelocity{2.4f, 0, 0};
    engine::Vector3 LeftVelocity{-2.4f, 0, 0};
    engine::Vector3 GrumPosAux{-5.745195f, -1.984f, -0.01f};

    engine::Vector3 Velocity;
    engine::Vector3 OriginalPosition;
    bool SkiAux = false;
    bool SkiAux1 = false;
    bool SkyNail = false;

    // Placed still: a run begins only with its animation.
    void Awake() override { SetEnabled(false); }
    void PlayAnimation(std::string_view currentAnimation) override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

private:
    void StartRun();
    void StopRun();
};

}  // namespace zdr
