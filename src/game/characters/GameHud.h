#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/characters/GrumboldAngerLevel.h"

namespace zdr {

// The level's HUD as the characters see it: Pranko asks it first about a
// tap and has it show and clear descriptions; Grumbold and Mother have it
// play their faces. The HUD (hud folder) derives from it and registers
// itself while it lives, so the rules here do not depend on the HUD.
class GameHud : public engine::Component {
public:
    // The level's HUD while it lives, else none.
    static GameHud* Current();

    // True when the HUD takes the click or tap (it never reaches the house).
    virtual bool CheckClick() = 0;
    virtual void ClearPermanentTooltip() = 0;
    // A description bubble over a world position.
    virtual void ShowItemTooltip(const std::string& tooltip, const engine::Vector3& position,
                                 bool useLongBubble) = 0;
    virtual void SetShowDescription(bool show) = 0;
    virtual bool GetShowDescription() const = 0;

    virtual void PlayTrickDone() = 0;
    virtual void PlayStatueAchieved() = 0;
    virtual void PlayCompleteEpisodeEnabled() = 0;
    virtual void PlayWhistle() = 0;
    virtual void PlayPrankoIdle() = 0;
    virtual void PlayPrankoLaugh() = 0;
    virtual void PlayGrumboldIdle() = 0;
    virtual void PlayGrumboldAngry(GrumboldAngerLevel level) = 0;
    virtual void PlayGrumboldSleep() = 0;
    virtual void PlayGrumboldBlind() = 0;
    virtual void PlayMotherIdle() = 0;
    virtual void PlayMotherBlind() = 0;
    virtual void PlayMotherAngry() = 0;
    virtual void PlayMotherSleep() = 0;

protected:
    static void SetCurrent(GameHud* hud);
};

}  // namespace zdr
