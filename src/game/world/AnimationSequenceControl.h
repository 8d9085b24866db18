#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game/animation/AnimationSequenceState.h"

namespace zdr {

class Item;

// How an item hides and shows itself (and two other items) as its user's
// sequence steps. Indexes are compared with CurrentSequenceIndex − 1, since
// the controller stores the 1-based position of the element that starts.
class AnimationSequenceControl {
public:
    AnimationSequenceState AnimationSequence = AnimationSequenceState::GrumboldUse;
    bool HideObjectOnStartIndex = true;
    bool ShowObjectOnLastIndex = false;
    engine::Ref<Item> HideItemOnStartIndex;
    engine::Ref<Item> ShowItemOnLastIndex;
    int AnimationStartIndex = 0;
    int AnimationLastIndex = 0;
    int AnimationStartIndexItem = 0;
    int AnimationLastIndexItem = 0;
    int FreezePrankoOnIndex = -1;  // carried; nothing reads it

    AnimationSequenceControl() = default;
    AnimationSequenceControl(AnimationSequenceState state, bool hideOnStart, bool showOnEnd, int animStart, int animEnd,
                             int freezePrankoIndex)
        : AnimationSequence(state), HideObjectOnStartIndex(hideOnStart), ShowObjectOnLastIndex(showOnEnd),
          AnimationStartIndex(animStart), AnimationLastIndex(animEnd), FreezePrankoOnIndex(freezePrankoIndex) {}

    AnimationSequenceState GetAnimationSequence() const { return AnimationSequence; }
    bool IsHideObjectOnStartIndex() const { return HideObjectOnStartIndex; }
    bool IsShowObjectOnLastIndex() const { return ShowObjectOnLastIndex; }
    int GetAnimationStartIndex() const { return AnimationStartIndex; }
    int GetAnimationEndIndex() const { return AnimationLastIndex; }
    int GetAnimationStartIndexItem() const { return AnimationStartIndexItem; }
    int GetAnimationEndIndexItem() const { return AnimationLastIndexItem; }
    int GetFreezePrankoOnIndex() const { return FreezePrankoOnIndex; }
    Item* GetHideItemOnStartIndex() const { return HideItemOnStartIndex.get(); }
    Item* GetShowItemOnLastIndex() const { return ShowItemOnLastIndex.get(); }

    // Defined where Item is complete (the references need it).
    void Reflect(engine::Reflector& r);
};

}  // namespace zdr
