#pragma once
#include "engine/core/Reflect.h"
#include "game/animation/AnimationSequenceState.h"

namespace zdr {

// While the item's user plays this sequence and the item's
// CurrentSequenceIndex lies in [start, end), a progress bar fills over Duration.
class AnimationSequenceProperties {
public:
    AnimationSequenceState AnimationSequence = AnimationSequenceState::GrumboldUse;
    int AnimationStartIndex = 0;
    int AnimationEndIndex = 0;
    float Duration = 0;

    AnimationSequenceProperties() = default;
    AnimationSequenceProperties(AnimationSequenceState state, int startIndex, int endIndex, float duration)
        : AnimationSequence(state), AnimationStartIndex(startIndex), AnimationEndIndex(endIndex), Duration(duration) {}

    AnimationSequenceState GetAnimationSequence() const { return AnimationSequence; }
    int GetAnimationStartIndex() const { return AnimationStartIndex; }
    int GetAnimationEndIndex() const { return AnimationEndIndex; }
    float GetDuration() const { return Duration; }

    void Reflect(engine::Reflector& r) {
        r.Field("AnimationSequence", AnimationSequence);
        r.Field("AnimationStartIndex", AnimationStartIndex);
        r.Field("AnimationEndIndex", AnimationEndIndex);
        r.Field("Duration", Duration);
    }
};

}  // namespace zdr
