#pragma once
#include "engine/core/ServiceSlot.h"
#include "game/characters/Grumbold.h"

namespace zdr {

// What Grumbold and Mother ask of the level's HUD: their faces. The HUD
// (hud/) implements it and registers itself with SetCurrent; without one the
// level plays on. The statue, the whistle and the episode button answer the
// referee's events.
class ICharacterHud : public engine::ServiceSlot<ICharacterHud> {
public:
    virtual void PlayPrankoIdle() = 0;
    virtual void PlayGrumboldIdle() = 0;
    virtual void PlayGrumboldAngry(GrumboldAngerLevel level) = 0;
    virtual void PlayGrumboldSleep() = 0;
    virtual void PlayGrumboldBlind() = 0;
    virtual void PlayMotherIdle() = 0;
    virtual void PlayMotherBlind() = 0;
    virtual void PlayMotherAngry() = 0;
    virtual void PlayMotherSleep() = 0;

protected:
    ~ICharacterHud() = default;
};

}  // namespace zdr
