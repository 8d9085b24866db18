/*
 * Hides and shows an item's drawing, its separate parts and other items while pawns use it.
 * Sequence steps from Grumbold or Mother set the item's current index, and the hiding rules
 * compare that index with the first entry made for the sequence last chosen. Those rules act only
 * while the last user's routine is busy with this item.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/animation/AnimationRoutineLink.h"
#include "game/animation/ItemAnimationController.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"

namespace zdr {

void Item::SetObjectHidden(bool hidden) {
    IsHidden = hidden;
    if (auto* picture = GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(!hidden);
    if (ItemAnimationController* controller = AnimController.get()) controller->Hidden = hidden;
}

void Item::SetChildRendererHidden(bool hidden) {
    const std::size_t parts = IsTricked() ? 2 : 1;
    for (std::size_t i = 0; i < parts && i < ChildRenderers.size(); ++i)
        if (engine::GameObject* part = ChildRenderers[i].get()) part->SetActive(!hidden);
}

void Item::OnUserSequenceStep(PawnRole user, int index) {
    Named().OnUserSequenceStep(*this, index);
    if (user == PawnRole::Grumbold || user == PawnRole::Mother) CurrentSequenceIndex = index;
}

void Item::OnSequenceIndexChanged() {
    Pawn* user = LastPawnUse.get();
    auto* routine = user ? dynamic_cast<AnimationRoutineLink*>(user->GetActionManager()) : nullptr;
    if (!routine || routine->ActiveActionItem() != this) return;
    const AnimationSequenceControl* control = nullptr;
    for (const AnimationSequenceControl& c : AnimationsToControl)
        if (c.AnimationSequence == CurrentAnimationSequence) {
            control = &c;
            break;
        }
    if (!control) return;
    // The index counts from 1 and the control's fields from 0, hence the + 1: a start index of 2
    // hides the item when CurrentSequenceIndex is 3.
    if (CurrentSequenceIndex == control->AnimationStartIndex + 1 && control->HideObjectOnStartIndex)
        SetObjectHidden(true);
    else if (CurrentSequenceIndex == control->AnimationLastIndex + 1 && control->ShowObjectOnLastIndex)
        SetObjectHidden(false);
    // This pair is tested apart from the one above, so one step can hide this item and show
    // another.
    if (CurrentSequenceIndex == control->AnimationStartIndexItem + 1) {
        if (Item* hide = control->HideItemOnStartIndex.get()) hide->SetObjectHidden(true);
    } else if (CurrentSequenceIndex == control->AnimationLastIndexItem + 1) {
        if (Item* show = control->ShowItemOnLastIndex.get()) show->SetObjectHidden(false);
    }
}

}  // namespace zdr
