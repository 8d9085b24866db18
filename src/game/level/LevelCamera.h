#pragma once
#include "engine/core/Component.h"

namespace zdr {

// The view as the level rules and the intros move it: jumps and glides to a
// character and a freeze
// (the end of a game, the trick camera). The camera mover (hud folder)
// derives from it; `GameInfo::GameCamera` holds the scene's one.
class LevelCamera : public engine::Component {
public:
    virtual void SnapToPrankoImmediate() = 0;
    // Glides there (the end of the episode intro).
    virtual void SnapToPranko() = 0;
    virtual void SnapToGrumboldImmediate() = 0;
    virtual void Freeze(bool freeze) = 0;
};

}  // namespace zdr
