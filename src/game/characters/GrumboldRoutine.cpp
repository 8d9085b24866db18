// What Grumbold does between his routine actions: the toilet, repairs,
// catching Pranko, and where he stands after a use.
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Kid.h"
#include "game/core/IGameInfo.h"
#include "game/characters/Pranko.h"
#include "game/characters/PrankoCatch.h"
#include "game/items/TrickItem.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionGrab.h"
#include "game/routine/RoutineActionHitPranko.h"
#include "game/routine/RoutineActionUse.h"
#include "game/routine/RoutineActionUseFixingItem.h"
#include "game/routine/RoutineActionWaitInFear.h"
#include "game/world/Door.h"
#include "game/nav/Zone.h"

namespace zdr {
namespace {

// The comparison is exact, so an offset counts as unset only when all three axes are zero.
// CheckFinalPosition skips the placement for such an offset.
bool NonZero(const engine::Vector3& v) { return v.x != 0 || v.y != 0 || v.z != 0; }

}  // namespace

void Grumbold::SetFixingItem(Item* tool) { FixingItem = tool; }

// FeelSick goes up before the action starts and is taken back when the move can't start, so a
// refused request leaves no flag behind. After a started visit OnUseEnded clears it.
void Grumbold::MoveToToilet(bool feelSick) {
    FeelSick = feelSick;
    if (!ToiletAction || !ActionManager) {
        engine::Log::Warning(gameObject().path(), ": Grumbold: no ToiletAction; he stays");
        FeelSick = false;
        return;
    }
    ActionManager->StartToiletAction(ToiletAction.get());
}

void Grumbold::OnUseEnded(RoutineActionUse* action, RoutineAction* nextAction) {
    // The null test on action matters: with no ToiletAction set, a null action would equal it and
    // the block could go through a null ToiletAction.
    if (action && action == ToiletAction.get()) {
        InUrgentMove = false;
        FeelSick = false;
        if (RushToToiletOnStart && !(nextAction && nextAction->IsUrgent())) ToiletAction->Urgent = true;
    }
    CanDecreaseAngryMeter = true;
}

void Grumbold::OnUrgentActionEnded() {
    if (!SecondEdition()) CanDecreaseAngryMeter = true;
}

// Works once per raised flag: the flag is lowered before the animation plays, so a second call for
// the same item returns at the top.
void Grumbold::PlayPostponedToiletAnger(Item* item) {
    if (!item || !item->PlayAngryAnimationAfterGoingToiletZDR2) return;
    item->PlayAngryAnimationAfterGoingToiletZDR2 = false;
    // The cast gives null when the link is empty or is no TrickItem. Both fields are written
    // before PlayAngryAnimation receives the item.
    item->FixItemTrick = dynamic_cast<zdr::TrickItem*>(item->LinkedTrickRushToilet.get());
    item->AngryWithoutAnimations = false;
    PlayAngryAnimation(item);
}

// All five parts are checked before anything is written, so a refused repair leaves no
// half-configured action.
void Grumbold::RunToFixingItem(Item* fixingItem, Item* trickedItem) {
    if (!fixingItem || !trickedItem || !GrabFixingItemAction || !UseFixingItemAction || !ActionManager) {
        engine::Log::Warning(gameObject().path(),
                             ": Grumbold: a repair needs a tool, the item, GrabFixingItemAction and "
                             "UseFixingItemAction; the item stays as it is");
        return;
    }
    // This adds rather than assigns: with a fix offset of 2, DeltaLocation goes from 0 to 2, and
    // to 4 on another accepted call unless it is reset in between.
    trickedItem->DeltaLocation += trickedItem->DeltaFixLocation;
    UseFixingItemAction->Item = trickedItem;
    GrabFixingItemAction->Item = fixingItem;
    GrabFixingItemAction->UseFixingItemAction = UseFixingItemAction;
    ActionManager->StartUrgentAction(GrabFixingItemAction.get(), nullptr);
}

// Moves the index only if the result stays in range, and otherwise leaves it alone. With four
// actions and index 3, a shift of 1 gives 4 and is accepted, while a shift of 2 is refused.
bool Grumbold::ShiftRoutine(int by) {
    if (!ActionManager) return false;
    const int to = ActionManager->ActiveActionIndex + by;
    // One past the last action is where the routine stands before it wraps.
    if (to < 0 || to > static_cast<int>(ActionManager->Actions.size())) return false;
    ActionManager->ActiveActionIndex = to;
    return true;
}

// Only a RoutineActionUse carries these fields. For another kind of action, or none, the cast
// gives null and nothing changes.
void Grumbold::StopHidingInCurrentAction() {
    if (!ActionManager) return;
    if (auto* use = dynamic_cast<RoutineActionUse*>(ActionManager->CurrentAction())) {
        use->HideObjectDuringUse = false;
        use->ObjectToHideDuringUse = nullptr;
    }
}

void Grumbold::HideInCurrentAction(Item* item) {
    if (!ActionManager || !item) return;
    if (auto* use = dynamic_cast<RoutineActionUse*>(ActionManager->CurrentAction())) {
        use->HideObjectDuringUse = true;
        use->ObjectToHideDuringUse = item;
    }
}

bool Grumbold::RemoveRoutineActionAndStepBack(int index) {
    return ActionManager && ActionManager->RemoveActionsAndStepBack(index);
}

int Grumbold::RetargetRoutine(const std::function<bool(const Item&)>& which, Item* to, bool hideDuringUse) {
    return ActionManager ? ActionManager->RetargetActions(which, to, hideDuringUse) : 0;
}

// True means the request reached the kid, not that something played: Kid::PlaySequence only logs a
// warning when the sequence is empty.
bool Grumbold::PlayKidUse(KidUse use) {
    Kid* k = kid.get();
    if (!k) return false;
    k->PlayCastleUse(use);
    return true;
}

bool Grumbold::SetFearAnimation(AnimationState anim) {
    RoutineActionWaitInFear* wait = WaitInFearAction.get();
    if (!wait) return false;
    wait->FearAnimation = anim;
    return true;
}

bool Grumbold::SetToiletTarget(Item* target) {
    if (!target || !ToiletAction) return false;
    ToiletAction->Item = target;
    return true;
}

Pawn* Grumbold::GetKid() const { return kid.get(); }

void Grumbold::OnItemRepaired(Item*, bool restartAction) {
    TrickedAux = false;
    if (restartAction && ActionManager) --ActionManager->ActiveActionIndex;
}

bool Grumbold::CanSeePranko() { return Pawn::CanSeePranko(); }

void Grumbold::OnCaughtPranko() {
    Pawn::OnCaughtPranko();
    HitPranko();
}

void Grumbold::HitPranko() {
    if (!PrankoCatch::StartHit(ActionManager.get(), HitPrankoAction.get(), Pranko.get())) {
        engine::Log::Warning(gameObject().path(), ": Grumbold: no HitPrankoAction; the catch ends at once");
        // No hit sequence will run here, so its end is signalled by hand. The flag is raised
        // before the handler is called, the same order Mother::HitPranko uses.
        IsPlayingPrankoHit = true;
        OnAnimationSequenceEnded();
        return;
    }
    MovingToHitPranko = true;
}

// Puts him at Pranko's position, shifted along x if that is too close to the nearest door. Without
// a Pranko, a zone or a usable door he stays where he is.
void Grumbold::MoveToEmptySpace() {
    Pawn* pranko = PrankoCatch::Target(Pranko.get());
    zdr::Zone* z = Zone.get();
    if (!pranko || !z) return;
    Door* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& d : z->Doors) {
        if (!d || d->ShouldWalkUp) continue;
        const float dist = (d->position() - pranko->position()).Magnitude();
        if (dist < best) {
            best = dist;
            nearest = d.get();
        }
    }
    if (!nearest) return;
    engine::Vector3 p = pranko->position();
    const float dx = p.x - nearest->position().x;
    // The whole minimum is added, not just the shortfall: with a minimum of 100 and Pranko 30
    // right of the door, he ends 130 away. A dx of exactly 0 shifts him right.
    if (std::fabs(dx) < MinDistanceToNearestDoor) p.x += dx >= 0 ? MinDistanceToNearestDoor : -MinDistanceToNearestDoor;
    SetPosition(p);
}

// At most one placement applies. The two trick placements set NormalPosAux, which blocks the
// normal one on later calls. If the linked item is tricked but its offset is zero, the last branch
// refuses too and he doesn't move.
void Grumbold::CheckFinalPosition(Item* item) {
    if (!item) return;
    auto place = [this](const engine::Vector3& offset, bool exact) {
        // An exact offset is a world position, otherwise it is relative: at x 500, an offset of 40
        // gives 40 or 540.
        SetPosition(exact ? offset : position() + offset);
    };
    if (NonZero(item->FinalDeltaLocationNormal) && !item->Tricked && !NormalPosAux) {
        place(item->FinalDeltaLocationNormal, item->ExactPositionNormal);
    } else if (NonZero(item->FinalDeltaLocationAfterLinkedTrick) && item->Tricked && item->LinkedItemTrick &&
               item->LinkedItemTrick->Tricked) {
        NormalPosAux = true;
        place(item->FinalDeltaLocationAfterLinkedTrick, item->ExactPositionLinkedTricked);
    } else if (NonZero(item->FinalDeltaLocationAfterTrick) && item->Tricked &&
               (!item->LinkedItemTrick || !item->LinkedItemTrick->Tricked)) {
        NormalPosAux = true;
        place(item->FinalDeltaLocationAfterTrick, item->ExactPositionNormalTricked);
    }
}

}  // namespace zdr
