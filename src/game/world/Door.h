/*
 * Combines two roles in one object: an Item that characters use and a Passage that can be asked
 * about its far side, its lock and where to stand. The per-character play methods each pick one of
 * the door's animation fields and pass it with the pawn to the shared PlayAnimation. The Passage
 * answers are computed from the door's own fields on each call, so a changed lock or link shows at
 * once.
 */
#pragma once
#include "engine/math/Vector3.h"
#include "game/animation/AnimationState.h"
#include "game/animation/ItemAnimationState.h"
#include "game/world/Item.h"
#include "game/nav/Passage.h"

namespace zdr {

class Pawn;

// A door between two zones; a character leaves through it and comes out of
// its partner (`LinkTo`). It plays the passing character's enter or leave
// animation and hands the character over when that ends.
class Door : public Item, public Passage {
public:
    // Each door holds its own link, so setting one side does not set the other. Partner() returns
    // null while this is empty.
    engine::Ref<Door> LinkTo;
    // One enter and one leave animation per character. A field left at NONE is passed on unchanged
    // by the play methods below.
    ItemAnimationState GrumboldEnterAnimation = ItemAnimationState::NONE;
    ItemAnimationState GrumboldLeaveAnimation = ItemAnimationState::NONE;
    ItemAnimationState PrankoEnterAnimation = ItemAnimationState::NONE;
    ItemAnimationState PrankoLeaveAnimation = ItemAnimationState::NONE;
    ItemAnimationState ZornaEnterAnimation = ItemAnimationState::NONE;
    ItemAnimationState ZornaLeaveAnimation = ItemAnimationState::NONE;
    ItemAnimationState MotherEnterAnimation = ItemAnimationState::NONE;
    ItemAnimationState MotherLeaveAnimation = ItemAnimationState::NONE;
    ItemAnimationState IdleAnimation = ItemAnimationState::NONE;
    ItemAnimationState AlternateIdleAnimation = ItemAnimationState::NONE;
    // Empty means nobody is passing, and IsOtherPawnPassing is then false for every pawn.
    engine::Ref<Pawn> PassingPawn;
    bool IgnoreIdleAnimation = false;
    bool ExitDoor = false;
    AnimationState ExitAnimation{};
    engine::Vector3 DeltaExitLocation;
    engine::Vector3 DeltaMotherExitLocation;
    engine::Vector3 GrumboldExitLocation;
    // Only matters together with Locked: with both set, IsLocked() is true but IsLockedForGood()
    // is false.
    bool TemporalLock = false;
    bool ZDR2Stairs = false;
    bool UseAlternateIdleAnimation = false;
    bool DisableOnStart = false;
    engine::Ref<Pawn> PassingPawnTransitionZDR2;

    void PlayPrankoEnterAnimation(Pawn* pawn) { PlayAnimation(PrankoEnterAnimation, pawn); }
    void PlayPrankoLeaveAnimation(Pawn* pawn) { PlayAnimation(PrankoLeaveAnimation, pawn); }
    void PlayGrumboldEnterAnimation(Pawn* pawn) { PlayAnimation(GrumboldEnterAnimation, pawn); }
    void PlayGrumboldLeaveAnimation(Pawn* pawn) { PlayAnimation(GrumboldLeaveAnimation, pawn); }
    void PlayZornaEnterAnimation(Pawn* pawn) { PlayAnimation(ZornaEnterAnimation, pawn); }
    void PlayZornaLeaveAnimation(Pawn* pawn) { PlayAnimation(ZornaLeaveAnimation, pawn); }
    void PlayMotherEnterAnimation(Pawn* pawn) { PlayAnimation(MotherEnterAnimation, pawn); }
    void PlayMotherLeaveAnimation(Pawn* pawn) { PlayAnimation(MotherLeaveAnimation, pawn); }

    // Without a controller (or without that animation) the pawn is handed
    // over before this returns.
    void PlayAnimation(ItemAnimationState anim, Pawn* pawn);
    using Item::PlayAnimation;  // a door is still used like any item
    // Always false: the end is handled here, never by the controller.
    bool OnAnimationEnded(ItemAnimationState anim);
    void ReturnToIdleAnimation();
    void EnableAnimationController();
    void DisableAnimationController();
    void Unlock();
    // The pawn already passing is not blocked by itself. A null argument counts as another pawn
    // while someone passes.
    bool IsOtherPawnPassing(const Pawn* pawn) const { return PassingPawn && PassingPawn.get() != pawn; }

    static bool IsEnterAnimation(ItemAnimationState anim);
    static bool IsLeaveAnimation(ItemAnimationState anim);

    // Passage
    Actor& PassageActor() override { return *this; }
    const Actor& PassageActor() const override { return *this; }
    Passage* Partner() const override { return LinkTo.get(); }
    bool IsLocked() const override { return Locked; }
    bool IsLockedForGood() const override { return Locked && !TemporalLock; }
    bool WalksUp() const override { return ShouldWalkUp; }
    bool WalkedInLegs() const override { return false; }
    bool IsSecondEditionStairs() const override { return ZDR2Stairs; }
    // The shared spot without a character's offset; StandAtFor adds the one for the role.
    engine::Vector3 StandAt() const override { return TargetLocation(); }
    engine::Vector3 StandAtFor(PawnRole role) const override { return TargetLocationFor(role); }
    engine::Ref<Door> AsDoor() override { return this; }
    engine::Ref<Item> AsItem() override { return this; }
    // Stays empty even when ZDR2Stairs is set: that flag changes only the answer of
    // IsSecondEditionStairs, and the object is still a door.
    engine::Ref<Transition> AsStairs() override { return {}; }

    // Item
    bool CanPrankoUse(Pawn* pawn) override;
    bool IsDoor() const override { return true; }
    void Start() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
