#pragma once
#include "engine/core/Component.h"

namespace zdr {

// The scene's music as the level rules drive it: started and stopped with
// the settings, the jingles at the end of a game. The music player (hud
// folder) derives from it; `Level::MusicPlayer` holds the scene's one.
class LevelMusic : public engine::Component {
public:
    virtual void PlayLevelMusic() = 0;
    virtual void StopAllSounds() = 0;
    virtual void PlayEntranceMusic() = 0;
    virtual void PlayCaughtMusic() = 0;
    virtual void PlayFailedMusic() = 0;
    virtual void PlaySuccess(bool perfect) = 0;
};

}  // namespace zdr
