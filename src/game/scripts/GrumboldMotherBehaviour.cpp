/*
 * Ties Grumbold's use of TargetItem to whether Mother is sitting or awake, and keeps the props in
 * step with his animations. Her sit and wake events rewrite the item's animation lists, with or
 * without the WaitWatch step, and raise or lower the loop flag on his controller. PlayAnimation
 * hides and shows the item, bucket, hatch and fish, using flags to postpone some changes to a
 * later animation. The frame callback sets off Mother's reaction to the tricked shot, and the end
 * of his sequence raises OnMotherSleep and brings the hidden item back.
 */
#include "game/scripts/GrumboldMotherBehaviour.h"

#include <memory>
#include <vector>

#include "common/GUIDepth.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"
#include "game/items/TrickItem.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/scripts/MotherSleepBehaviour.h"
#include "game/world/Pawn.h"

namespace zdr {
namespace {

using S = AnimationState;

bool Is(std::string_view name, AnimationState state) { return name == StateNameView(state); }

void SetDepth(Item* item, GUIDepth depth) {
    if (item && item->AnimController) item->AnimController->AnimationGUIDepth = static_cast<int>(depth);
}

void Show(Item* item, bool shown) {
    if (item) item->SetObjectHidden(!shown);
}

// A fresh list in the item's field each time: the untricked and the tricked
// use never end up sharing one list that a later rewrite would change in both.
PawnSequence Sequence(std::initializer_list<AnimationState> states) {
    return std::make_shared<std::vector<AnimationState>>(states);
}

}  // namespace

// An explicitly set TargetGrumbold wins over the level's own.
Pawn* GrumboldMotherBehaviour::Grumbold() const {
    Pawn* g = TargetGrumbold.get();
    return g ? g : BehaviorTargets::LevelGrumbold();
}

Item* GrumboldMotherBehaviour::GrumboldsItem() const { return BehaviorTargets::ActionItemOf(Grumbold()); }

void GrumboldMotherBehaviour::RaiseMotherSleep() {
    if (!OnMotherSleep.empty()) OnMotherSleep.Raise();
}

// The handles are kept so that OnDisable can remove exactly these two subscriptions. Sit and wake
// events raised while the behaviour is disabled are not caught up on later.
void GrumboldMotherBehaviour::OnEnable() {
    sit_ = MotherSleepBehaviour::OnMotherSit.Subscribe(*this, [this] { OnMotherSit(); });
    wake_ = MotherSleepBehaviour::OnMotherWake.Subscribe(*this, [this] { OnMotherWake(); });
}

void GrumboldMotherBehaviour::OnDisable() {
    MotherSleepBehaviour::OnMotherSit.Unsubscribe(sit_);
    MotherSleepBehaviour::OnMotherWake.Unsubscribe(wake_);
}

void GrumboldMotherBehaviour::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    TrickItem* item = TargetItem.get();
    Pawn* grumbold = Grumbold();
    // The name alone is not enough: Grumbold must be at this very item and it must be tricked.
    // Mother's item is marked tricked before the event is raised, so whoever listens already finds
    // it that way.
    if (item && GrumboldsItem() == item && item->Tricked && Is(name, FirstAnimTricked)) {
        Show(item, false);
        // Remembers that the item was hidden here, so the end of the sequence shows it again.
        HideBool = true;
        if (TrickItem* hers = TargetItemMother.get()) hers->Tricked = true;
        RaiseMotherSleep();
    }
    if (Is(name, S::PistolPlay)) {
        HideBool = true;
        Show(item, false);
    }
    if (Is(name, S::WaitWatch) && grumbold && grumbold->AnimController)
        grumbold->AnimController->IgnoreInfiniteLoop = false;  // his watching loop runs until she sits
    if (Is(name, S::BucketCrash)) Show(Bucket.get(), false);
    // Flags from earlier animations are dealt with before new ones are set. WaitInFear brings the
    // bucket to the Items depth, and the next animation puts it back to Grumbold's; in the
    // opposite order the change would be undone in the same call.
    if (BucketAux) {
        BucketAux = false;
        SetDepth(Bucket.get(), GUIDepth::Grumbold);
    }
    if (Is(name, S::WaitInFear) && !BucketAux && Bucket && Bucket->Tricked) {
        Show(Bucket.get(), true);
        SetDepth(Bucket.get(), GUIDepth::Items);
        BucketAux = true;
    }
    TrickItem* hatch = Hatch.get();
    // Tested before Hatch1, which sets it again, so the hatch stays visible for one whole
    // animation. HatchCarpet sets Hatch1, the next animation shows the hatch, and the one after
    // that hides it.
    if (HatchClose) {
        HatchClose = false;
        Show(hatch, false);
    }
    if (Hatch1) {
        Hatch1 = false;
        Show(hatch, true);
        if (hatch && hatch->AnimController) hatch->AnimController->PlayAnimationDirectly(ItemAnimationState::N2TrickItemIdleNormal);
        HatchClose = true;
    }
    // Works one animation after HatchCrash in the same way, but sets no closing flag, so the hatch
    // stays shown in its tricked look.
    if (Hatch2) {
        Hatch2 = false;
        Show(hatch, true);
        if (hatch && hatch->AnimController)
            hatch->AnimController->PlayAnimationDirectly(ItemAnimationState::N2TrickItemIdleFuckedup);
    }
    if (Is(name, S::HatchCarpet) && hatch && hatch->Tricked) Hatch1 = true;
    if (Is(name, S::HatchCrash) && hatch && hatch->Tricked) Hatch2 = true;
    if (Is(name, S::GrumComeBackHatch) && Fish && Fish->enabled()) Show(Fish.get(), true);
}

void GrumboldMotherBehaviour::OnAdvanceFrame(int frameIndex) {
    // Tied to one frame of the tricked animation so that Mother reacts once, partway through it,
    // and not on every frame.
    if (frameIndex != 65 || CurrentAnimation != StateNameView(FirstAnimTricked)) return;
    Pawn* mother = TargetMother.get() ? TargetMother.get() : BehaviorTargets::LevelMother();
    if (!mother || !mother->AnimController) return;
    // Her current loop may be endless, so it is released before the crash animation is requested.
    mother->AnimController->SetIgnoreInfiniteLoopOnce();
    mother->AnimController->PlaySingleAnimation(S::MotherPistolShotCrash);
}

void GrumboldMotherBehaviour::OnAnimationSequenceEnded() {
    // Raised only if the active routine action is still the one for this item; sequences he plays
    // elsewhere do not count. The item is shown again in either case.
    if (TargetItem && GrumboldsItem() == TargetItem.get()) RaiseMotherSleep();
    if (HideBool) {
        HideBool = false;
        Show(TargetItem.get(), true);
    }
}

void GrumboldMotherBehaviour::OnMotherSit() {
    if (Pawn* grumbold = Grumbold(); grumbold && grumbold->AnimController)
        grumbold->AnimController->IgnoreInfiniteLoop = true;  // his watching loop may end
    TrickItem* item = TargetItem.get();
    if (!item) return;
    // The untricked list is left alone while Grumbold is at the item, whereas the tricked list is
    // replaced even then. With Mother seated he has nothing to wait for, so WaitWatch is dropped
    // from the list.
    if (GrumboldsItem() != item && !item->Tricked)
        item->GrumboldUseAnimation = Sequence({S::PistolPlay});
    else if (item->Tricked)
        item->GrumboldUseTrickedAnimation = Sequence({S::PistolFire});
}

void GrumboldMotherBehaviour::OnMotherWake() {
    TrickItem* item = TargetItem.get();
    if (!item) return;
    // WaitWatch is put back in front, so that he waits for her to sit before firing or playing.
    // Only the list for the item's present state is rewritten; the other keeps what it had.
    if (item->Tricked)
        item->GrumboldUseTrickedAnimation = Sequence({S::WaitWatch, S::PistolFire});
    else
        item->GrumboldUseAnimation = Sequence({S::WaitWatch, S::PistolPlay});
}

void GrumboldMotherBehaviour::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("FirstAnimTricked", FirstAnimTricked);
    r.Field("TargetGrumbold", TargetGrumbold);
    r.Field("TargetMother", TargetMother);
    r.Field("TargetItem", TargetItem);
    r.Field("TargetItemMother", TargetItemMother);
    r.Field("Hatch", Hatch);
    r.Field("Bucket", Bucket);
    r.Field("Fish", Fish);
    r.Field("BucketAux", BucketAux);
    r.Field("Hatch1", Hatch1);
    r.Field("Hatch2", Hatch2);
    r.Field("HatchClose", HatchClose);
    r.Field("HideBool", HideBool);
}

}  // namespace zdr
