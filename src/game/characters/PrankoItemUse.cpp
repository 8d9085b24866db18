// Pranko at an item: the use, the animations that follow it (search then
// take or shrug; trick then laugh), and hiding places.
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Pranko.h"
#include "game/core/IGameInfo.h"
#include "game/items/HideItem.h"
#include "game/world/Inventory.h"
#include "game/world/Item.h"
#include "game/items/SearchItem.h"
#include "game/nav/Step.h"

namespace zdr {
namespace {

// A sequence may be null or empty; both callers then fall back to the single animation.
bool HasElements(const PawnSequence& s) { return s && !s->empty(); }

}  // namespace

bool Pranko::ShouldGoToItem(Item* item) {
    // With an object selected, a floor item is a goal only if it requires that type. With nothing
    // selected the answer is true, and CheckTargetItem turns the floor item into a plain walk.
    const std::shared_ptr<Inventory> used = UsedInventory();
    if (item && item->IsFloor && used) return used->Type == item->RequiredInventory;
    return true;
}

void Pranko::TryUseItem() {
    Pawn::TryUseItem();
    const Step* step = CurrentStep();
    Item* t = step ? step->Target.get() : nullptr;
    if (!t) return;
    // Remembered before Use is tried, so a refused use leaves it set as well, for
    // CheckForTheBlockWhenUsedItem to clear.
    if (t->BlockWhenUsingPickupItem) BlockWhenPickupSpecialItemRef = t;
    // Refused: the item rules have given their own answer.
    if (!t->Use(this)) return;
    if (t->TeleportPrankoOnUse) SetPosition(t->position());
    // These moves build on each other. From (3, 1) with an item at x 4 and PrankoTargetY 1.5 he
    // goes to (4, 1), then (4, 1.5). A PrankoTargetY of 0 means no change of height.
    if (t->SetPrankoXOnUse) SetPosition({t->position().x, position().y, position().z});
    if (t->PrankoTargetY != 0) SetPosition({position().x, t->PrankoTargetY, position().z});
    if (t->BlockWhenItemPick) {
        // ReplayStoredTap does not look at InputLocked, so a tap left in store would still start a
        // walk when the animation ends.
        ClearStoreBlockedInput();
        InputLocked = true;
    }
    if (AnimController) {
        if (t->UsePrankoAnimationSequence && HasElements(t->AnimationSequence))
            AnimController->PlayAnimationSequence(t->AnimationSequence);
        else
            AnimController->PlaySingleAnimation(t->Animation);
    }
    // These two flags tell OnSingleAnimationEnded which follow-up belongs to the animation just
    // started.
    SearchingItem = dynamic_cast<SearchItem*>(t) != nullptr;
    TrickItem = t->IsTrickItem();
}

// Called once for each link of a chain, with the flags saying which link has ended. A search ends
// twice: first SearchingItem starts the take or the shrug and sets SearchAnimation, then the
// second end tells the item and sets UseCompleted. A plain use goes straight to UseCompleted.
bool Pranko::OnSingleAnimationEnded(AnimationState anim) {
    if (ZDR2Path && anim == AnimationState::Entrance) InputLocked = false;
    if (anim == AnimationState::TrickLaugh || anim == AnimationState::WhatsUp || anim == AnimationState::TakeInventory)
        AnimationsInProgress = false;
    if (Item* show = ItemToShowAfterAnim.get()) {
        show->SetActiveObjectHidden(false);
        ItemToShowAfterAnim.reset();
    }
    const Step* step = CurrentStep();
    Item* item = step ? step->Target.get() : nullptr;

    if (SearchingItem) {
        // The search is over: he takes what it held, or shrugs.
        SearchingItem = false;
        // A step that has gone, or a target that is no SearchItem, gives null here and ends in the
        // shrug, like an empty search.
        auto* search = dynamic_cast<SearchItem*>(item);
        if (search && search->HasInventoryItems()) {
            if (search->UseTakeAnimationSequence && HasElements(search->TakeAnimationSequence) && AnimController)
                AnimController->PlayAnimationSequence(search->TakeAnimationSequence);
            else
                PlaySingleAnimation(search->TakeAnimation);
            if (Item* trick = search->ActivateUseItemTrick.get()) trick->Tricked = true;
        } else {
            PlayWhatsUp();
        }
        SearchAnimation = true;
        return true;
    }
    if (!TrickItem) {
        if (SearchAnimation) {
            SearchAnimation = false;
            if (item) item->OnFinishAnimationCompelted();
        }
        UseCompleted = true;
        return false;
    }
    // The trick is prepared; he laughs, and the step ends with the laugh.
    TrickItem = false;
    // The item hears of the finished use before the laugh starts. TrickItem is already off, so the
    // end of the laugh takes the UseCompleted branch above instead of preparing the trick twice.
    if (item) item->OnUseAnimationCompleted();
    if (!item || !item->DontLaughWhenTrickItem) PlaySingleAnimation(AnimationState::TrickLaugh);
    if (item) item->Named().OnTrickAnimationEnds(*item);
    ContinueMovement();
    // A loud trick wakes the level's watching animal.
    if (item && item->CauseAlarmWhenTrickItem && item->WakeAlerter)
        if (IGameInfo* game = IGameInfo::Current()) game->WakeAlerter();
    if (item && item->UseItemMultipleTimes) item->UseOnce = true;
    return true;
}

Item* Pranko::LastHidingPlace() const { return LastHidingItem.get(); }

// Runs at the end of each blocking animation. The place stays remembered, so the same original
// depth may be written more than once.
void Pranko::RestoreHideLayer() {
    Item* place = HideItemToChangeLayer.get();
    Pawn* other = place ? place->PawnToChangeLayerDuringHide.get() : nullptr;
    if (other && other->AnimController) other->AnimController->AnimationGUIDepth = static_cast<int>(place->OriginalLayer);
}

// HideAux records that the item was hidden here, so it is hidden once and shown again once when
// its animation stops playing. An item hidden by other means is not shown by this.
void Pranko::UpdateUseAnimationHiding() {
    Item* item = itemAux.get();
    if (!item || !AnimController) return;
    if (AnimController->IsPlaying(item->Animation)) {
        if (!HideAux && item->HideDuringPrankoUseAnim) {
            item->SetObjectHidden(true);
            HideAux = true;
        }
    } else if (HideAux) {
        HideAux = false;
        item->SetObjectHidden(false);
    }
}

// Lifts the lock set in TryUseItem, but only for a remembered item that still has its block flag.
// Forgetting the item makes this a one-time release; OnPathFinished calls it at the end of a walk.
void Pranko::CheckForTheBlockWhenUsedItem() {
    Item* item = BlockWhenPickupSpecialItemRef.get();
    if (!item || !item->BlockWhenUsingPickupItem) return;
    InputLocked = false;
    ClearStoreBlockedInput();
    BlockWhenPickupSpecialItemRef.reset();
}

}  // namespace zdr
