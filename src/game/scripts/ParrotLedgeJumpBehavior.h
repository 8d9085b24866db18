#pragma once
#include "engine/math/Vector3.h"
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"
#include "game/scripts/LedgeLanding.h"

namespace zdr {

class Item;
class Pawn;

// Grumbold's jump from the ledge and what goes with it: the landing, the
// cigar box's way out as its trick comes and goes, the bull and the boat he
// crashes into, and Mother drawn in front of him by the bench and the box.
class ParrotLedgeJumpBehavior : public ActorBehavior {
public:
    AnimationState LedgeJumpAnimation = AnimationState::CliffJump;
    engine::Ref<Pawn> Grumbold;
    engine::Ref<Item> CigarBox;
    engine::Ref<Item> Bull;
    engine::Ref<Item> ParrotCrap;
    engine::Ref<Item> Boat;
    engine::Ref<Item> ParrotLedge;
    engine::Ref<Item> SleepBench;
    int StartFallIndex = 13;
    engine::Vector3 LandingPoint = LedgeLanding::DefaultPoint;
    bool IsInJumpAnimation = false;
    bool OneTime = false;
    bool SecondTime = false;
    bool BullAux = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

private:
    // Mother's depth by the bench or the box: `near` when she is in his
    // zone there, else behind the watching animals.
    void MotherDepth(int near) const;
    void CigarBoxExits();

    double startedAt_ = 0;
};

}  // namespace zdr
