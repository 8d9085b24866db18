#pragma once
#include "game/animation/AnimationInstance.h"

namespace testsupport {

// The four-cell strip at 10 frames a second that the test pawns play for
// every state: long enough to see an end, short enough to step through.
inline zdr::PawnAnimationInstance FourFrameAnimation(zdr::AnimationState state, zdr::AnimationType type) {
    zdr::PawnAnimationInstance a;
    a.Name = state;
    a.Type = type;
    a.FrameRate = 10;
    a.StartFrame = 0;
    a.EndFrame = 3;
    a.SheetColumns = 4;
    a.SheetRows = 1;
    return a;
}

}  // namespace testsupport
