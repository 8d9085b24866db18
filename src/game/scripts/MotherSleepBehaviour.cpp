/*
 * Follows the animation names played on this actor and tells listeners when Mother sits down at
 * her item and when she gets up from it. In the other direction, the sleep event of
 * GrumboldMotherBehaviour starts one of the item's sequences on her. RepeatSleep links the calls:
 * it allows one extra sequence, which uses it up, and the animation of her hitting the neighbor
 * allows it again.
 */
#include "game/scripts/MotherSleepBehaviour.h"

#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"
#include "game/items/TrickItem.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/scripts/GrumboldMotherBehaviour.h"
#include "game/world/Pawn.h"

namespace zdr {
namespace {

void Raise(engine::Event<>& event) {
    if (!event.empty()) event.Raise();
}

void PlayOn(Pawn* pawn, const PawnSequence& sequence) {
    if (pawn && pawn->AnimController && sequence && !sequence->empty())
        pawn->AnimController->PlayAnimationSequence(sequence);
}

}  // namespace

Pawn* MotherSleepBehaviour::Mother() const {
    // A mother set on the behaviour wins over the level's own.
    Pawn* m = TargetMother.get();
    return m ? m : BehaviorTargets::LevelMother();
}

void MotherSleepBehaviour::OnEnable() {
    // The returned handle is kept because OnDisable needs it to remove this one handler.
    sleep_ = GrumboldMotherBehaviour::OnMotherSleep.Subscribe(*this, [this] { OnMotherSleep(); });
}

void MotherSleepBehaviour::OnDisable() { GrumboldMotherBehaviour::OnMotherSleep.Unsubscribe(sleep_); }

void MotherSleepBehaviour::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    Pawn* mother = Mother();
    TrickItem* item = MotherItem.get();
    // The test on item comes first so that an unset MotherItem can't match a mother who has no
    // action item.
    if (item && BehaviorTargets::ActionItemOf(mother) == item && name != StateNameView(TargetAnimation)) {
        if (name == StateNameView(FirstAnimation)) {
            Raise(OnMotherSit);
            if (RepeatSleep && TargetItem && TargetItem->AlreadyTricked) {
                RepeatSleep = false;
                PlayOn(mother, item->GetMotherExtraUseAnimation());
            }
            if (mother && mother->AnimController) mother->AnimController->IgnoreInfiniteLoop = false;
        } else if (name == StateNameView(LastAnimation)) {
            Raise(OnMotherWake);
        }
    }
    // Stands outside the item check, so the reset works whatever item she is at.
    if (name == StateNameView(AnimationState::MotherHitNeighbor)) {
        RepeatSleep = true;
        if (item) item->Tricked = false;
    }
}

void MotherSleepBehaviour::OnMotherSleep() {
    TrickItem* item = MotherItem.get();
    if (!item) return;
    // The trick is read from TargetItem, but both sequences come from MotherItem; an unset
    // TargetItem counts as not tricked.
    const bool tricked = TargetItem && TargetItem->Tricked;
    PlayOn(Mother(), tricked ? item->GetMotherUseTrickedAnimation() : item->GetMotherSecondUseAnimation());
}

void MotherSleepBehaviour::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("FirstAnimation", FirstAnimation);
    r.Field("LastAnimation", LastAnimation);
    r.Field("TargetAnimation", TargetAnimation);
    r.Field("TargetMother", TargetMother);
    r.Field("TargetGrumbold", TargetGrumbold);
    r.Field("MotherItem", MotherItem);
    r.Field("TargetItem", TargetItem);
    r.Field("RepeatSleep", RepeatSleep);
}

}  // namespace zdr
