#pragma once
#include "engine/core/Component.h"

namespace zdr {

// The episode intro of a level scene as the level starts it; the front
// end's `IntroAnimation` draws it.
class LevelIntro : public engine::Component {
public:
    virtual void StartAnimation() = 0;
    // Skips to the end (a tap, or the window regaining focus).
    virtual void StopIntroAnimation() = 0;
};

}  // namespace zdr
