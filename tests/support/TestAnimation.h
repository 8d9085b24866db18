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

// The two-cell strip the test items show for each of their looks.
inline zdr::ItemAnimationInstance TwoFrameLook(zdr::ItemAnimationState state,
                                               zdr::AnimationType type = zdr::AnimationType::Looping) {
    zdr::ItemAnimationInstance a;
    a.Name = state;
    a.Type = type;
    a.FrameRate = 10;
    a.StartFrame = 0;
    a.EndFrame = 1;
    a.SheetColumns = 2;
    a.SheetRows = 1;
    return a;
}

}  // namespace testsupport
