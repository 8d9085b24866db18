#pragma once
#include "engine/core/Ref.h"
#include "game/animation/ItemAnimationState.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;

// The vacuum cleaner that blew its dust back out: the dust cloud follows
// Grumbold's cleaning until he walks off to the right, then the vacuum is
// put away and the behaviour stops for the rest of the level.
class VacuumBehavior : public ActorBehavior {
public:
    engine::Ref<Item> Vacuum;
    bool Dirty = false;
    bool StartCleaning = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void Reflect(engine::Reflector& r) override;

private:
    // Loops `state`, keeping the look shown or hidden as it was unless told.
    void Loop(ItemAnimationState state, int shown = -1);
};

}  // namespace zdr
