#pragma once
#include <memory>

#include "engine/math/Vector3.h"
#include "game/animation/AnimationState.h"
#include "game/core/Actor.h"
#include "game/core/PawnRole.h"

namespace engine {
struct RaycastHit;
}

namespace zdr {

class Door;
struct ZoneWalker;
class Item;
class Path;
class PawnAnimationController;
class RoutineAction;
class RoutineActionHitPawn;
class RoutineActionUse;
class RoutineActionWaitInFear;
class RoutineBehavior;
class Step;
class Transition;

// Base of the walking characters: animation controller, movement state,
// the per-frame movement and the caught checks.
class Pawn : public Actor {
public:
    static constexpr float MinDistToWalkLocation = 0.03f;
    static constexpr float ZoneYThreshold = 0.1f;
    static constexpr float DoorDeltaXThreshold = 0.1f;
    static constexpr float ItemDeltaXThreshold = 0.1f;

    float Speed = 1.25f;
    bool SneakFlag = false;
    float SpeedSneaking = 0.65f;
    float MinDistToNextMove = 0;
    engine::Ref<zdr::RoutineBehavior> RoutineBehavior;
    bool AdjacentZonesEnabled = false;
    float ForceMagnitude = 300;
    float DoorForceMagnitude = 80;
    float RunningForceMagnitude = 300;
    float RunningDoorForceMagnitude = 80;
    engine::Vector3 DoorDistanceDelta{0, -0.3f, 0};
    bool DebugPath = false;
    engine::TexturePtr DebugPathTexture;
    engine::TexturePtr DebugMoveLocationTexture;
    bool ShouldLogPath = false;
    bool PortalMove = false;
    bool MovingUp = false;
    bool MovingDown = false;
    bool ItemMove = false;
    bool TransitionMove = false;
    int MoveIndex = -1;
    engine::Vector3 MoveLocation;
    std::shared_ptr<zdr::Path> MovePath;  // the path being walked; only the pawn holds it
    bool MoveLocationChanged = false;
    bool UseCompleted = false;
    bool SearchingItem = false;
    bool TrickItem = false;
    bool SearchAnimation = false;
    bool InUrgentMove = false;
    bool FeelSick = false;
    bool AdvanceToUrgentMove = false;
    engine::Ref<PawnAnimationController> AnimController;
    AnimationState PortalDownAnimation = AnimationState::Walk_Down;
    AnimationState PortalUpAnimation = AnimationState::Walk_Up;
    float PlayerHeightDelta = 0;
    bool MovementPaused = false;
    float PawnZ = -0.01f;
    engine::Vector3 Velocity;
    float ZoneLevelThreshold = 0;
    float ItemUseHeightThreshold = 0;
    engine::Ref<Item> Toilet;
    float MinimumVelocitySquared = 0;
    AnimationState HelloAnimation = AnimationState::Hello;
    AnimationState HelloAnimationZDR2 = AnimationState::Entrance;
    AnimationState DefaultAnimation = AnimationState::Stand_Down;
    AnimationState FearAnimationLeft = AnimationState::FearLeft;
    AnimationState FearAnimationRight = AnimationState::FearRight;
    bool FinishedEntrance = false;
    bool CanStart = false;
    engine::Ref<RoutineActionHitPawn> HitPawnAction;
    engine::Ref<RoutineActionWaitInFear> WaitInFearAction;
    bool IsWarping = false;
    bool WaitingforExitConfirmation = false;
    bool ExitConfirmationShown = false;
    bool WasMovingLeft = false;
    engine::Ref<zdr::Zone> OldZone;
    bool AtDoorLocation = false;
    bool UseDoorAtOnce = false;
    engine::Ref<Door> LastExitDoor;
    bool ExitingDoor = false;
    engine::Ref<Door> WarpDoor;
    bool WrongZoneDescritionTooltip = false;
    bool AnimationsInProgress = false;
    engine::Ref<Door> GrumLastDoor;
    engine::Ref<zdr::Zone> GoZone;
    bool DonePassingToOtherZone = false;
    engine::Ref<Door> DoorClicked;
    float NewPrankoPositionYNegative = 9999;
    float NewPrankoPositionYPositive = 9999;
    float Interval = 0.15f;
    engine::Ref<Item> ItemAux;
    bool FlagAux = false;
    bool IsSleeping = false;
    bool PassingComplexMove = false;
    engine::Ref<Transition> TransitionEnter;
    engine::Ref<zdr::Zone> lastZone2;
    bool CheckForNeighbour = false;
    // Pranko went out through an exit door that leads nowhere in the level.
    bool LeftTheLevel = false;

    bool ClickCanceled() const { return clickCanceled_; }
    void SetClickCanceled(bool canceled) { clickCanceled_ = canceled; }

    // Which character this is; Pranko, Grumbold, Mother, Zorna and the kid
    // answer for themselves.
    PawnRole Role() const override { return PawnRole::Other; }
    // Fields of the subclasses that the shared rules read: Pranko's `Hiding`
    // and `ZDR2Path`, Grumbold's and Mother's `IgnorePranko`.
    virtual bool IsHiding() const { return false; }
    virtual bool IsZDR2Path() const { return false; }
    virtual bool IgnoresPranko() const { return false; }
    // Pranko's rule, called when his controller goes back to standing.
    virtual void CheckForTheBlockWhenUsedItem() {}
    // Pranko: the object selected for use keeps him from doors (it has an
    // item, or it is the knife).
    virtual bool UsedInventoryBlocksDoors() const { return false; }
    // Pranko's reactions to a zone change (the level script's signal zone,
    // the elephant), made before the pawn's zone becomes `zone`.
    virtual void OnChangeZoneHooks(zdr::Zone* /*zone*/) {}
    // The referee's calls on a watcher (Grumbold, Mother): may it see Pranko
    // now (its main behaviour decides), and it has caught him.
    virtual bool CanSeePranko();
    virtual void OnCaughtPranko();
    // The end of the game stops every character; Pranko also ignores taps.
    virtual void Freeze();
    virtual void UnFreeze() { UnPauseMovement(); }
    // What the referee reads of its cast: sneaking (slow or flagged), the
    // freak-outs counted so far; and Pranko's finish when the game is won.
    virtual bool IsSneaking() const;
    virtual int AngerCount() const { return 0; }
    virtual void PlayFinishAnimation() {}

    // Actor
    void Start() override;
    // Pranko's second-edition door state is cleared, his use block checked;
    // every pawn's walk goes on.
    void OnAnimationBackToStand() override;
    void Update() override;
    void OnGUI() override;

    // Virtual operations, in slot order.
    virtual void PlayDefaultAnimation();
    virtual bool OnAnimationSequenceEnded() { return false; }
    virtual bool OnSingleAnimationEnded(AnimationState /*anim*/) { return false; }
    virtual bool OnChangeZone() { return false; }
    virtual void FindInput() {}
    virtual bool ShouldAbortMove(Item*& item, Door*& door, zdr::Zone*& zone, bool& stopAtExitDoor,
                                 engine::Vector3& location);
    virtual void MoveToGoal(Item* item, zdr::Zone* zone, engine::Vector3 location, bool stopAtExitDoor);
    virtual void MoveToGoal(Pawn* pawn, zdr::Zone* zone, engine::Vector3 location);
    virtual void MoveToToilet(bool feelSick) { FeelSick = feelSick; }
    virtual void CheckTargetItem(Item*& item, zdr::Zone*& zone);
    virtual void PlayWontGoAnimation() {}
    virtual bool ShouldGoToItem(Item* /*item*/) { return true; }
    virtual bool ShouldExitDoorNow(zdr::Path* path);
    virtual void AddItemStep(zdr::Path* path, Item* item);
    // The step to an item (its target location moved by `delta`), which is
    // then used; a none item gives an empty step.
    static Step StepToItem(Item* item, const engine::Vector3& delta = {});
    // How the zone search plans for `pawn`: as itself, with the shared stair
    // memory; none walks as nobody in particular (no door offsets), still
    // seeing where Pranko stands.
    static ZoneWalker WalkerOf(Pawn* pawn);
    virtual void ProcessMovement();
    virtual void PostWalk() {}
    virtual bool IsUsingItem() { return false; }
    virtual bool AnimationOverridesTransformation();
    virtual bool IsInUrgentMove() { return InUrgentMove; }
    virtual void OnFinishedEntrance() {}
    virtual void UpdateWalking() {}
    virtual void CheckMoveLocationY();
    virtual void UpdateMoveLocation();
    virtual void OnPathFinished() {}
    virtual void UpdateWalkingAnimation();
    virtual void ShowExitConfirmation();
    virtual AnimationState GetPortalDownAnimation() { return PortalDownAnimation; }
    virtual AnimationState GetPortalUpAnimation() { return PortalUpAnimation; }
    virtual void SetHidden(bool hidden);
    virtual void WarpThroughDoor(Door* door);
    virtual bool IsAtPortalTargetLocation();
    virtual void PlayDoorEnterAnimation(Door* door);
    virtual void PlayDoorLeaveAnimation(Door* door);
    virtual void OnDoorEnterAnimationFinished(Door* door);
    virtual void OnDoorLeaveAnimationFinished(Door* door);
    virtual bool IsAtUseLocation(Item* item);
    virtual void TryUseItem() { Velocity = {}; }
    virtual void PlayAngryAnimation(Item* /*item*/) {}
    virtual void OnUseEnded(RoutineActionUse* /*routineActionUse*/, RoutineAction* /*nextAction*/) {}
    virtual void PostponeAlarm() {}
    virtual bool ContinueAlarm() { return false; }
    virtual void ContinueAngryAnimation() {}
    // An item this pawn reacted to has been repaired (Grumbold clears his
    // reaction mark and, for `restartAction`, repeats his routine action).
    virtual void OnItemRepaired(Item* /*item*/, bool /*restartAction*/) {}
    // Grumbold's repairs, as the items ask for them.
    virtual bool IsCarryingTool() const { return false; }
    virtual void RunToFixingItem(Item* /*fixingItem*/, Item* /*trickedItem*/) {}

    // Movement control.
    void StopMovement();
    void PauseMovement() { MovementPaused = true; }
    // Un-pausing does nothing while the end holds this pawn (HeldByTheEnd).
    void UnPauseMovement();
    void ContinueMovement() { UnPauseMovement(); }
    void RestartMovement();
    // Once the game is ending Pranko stays where he is; once it has ended, everyone does.
    bool HeldByTheEnd() const;
    void Stop() { RestartMovement(); }
    bool IsMovingRight() const;
    bool IsMoving() const;
    void PlayFearAnimation(Pawn* pawn);
    void RunToHitPawn(Pawn* p);

    // Caught checks, run when a zone is entered.
    bool HasNeighborCaughtPranko();
    bool HasMotherCaughtPranko();
    // The conditions shared by both checks: `watcher` (Grumbold or Mother)
    // and `pranko` in one zone, neither inside a door, nothing blocking.
    static bool CanCatch(const Pawn& pranko, const Pawn& watcher);

    // Path finding (PawnPathFinding.cpp, PawnPointing.cpp).
    bool MoveToLocation();
    void MoveToGoalUrgent(Item* item, zdr::Zone* zone, engine::Vector3 location);
    void MoveToGoalUrgent(Pawn* pawn, zdr::Zone* zone, engine::Vector3 location);
    void InternalMoveToGoal(Item* item, zdr::Zone* zone, engine::Vector3 location);
    void ConstructDoorPath(Item* item, zdr::Zone* zone, engine::Vector3 location);
    void ConstructItemPath(Item* item, zdr::Zone* zone, engine::Vector3 location);
    void ConstructLocationPath(Item* item, zdr::Zone* zone, engine::Vector3 location);
    std::shared_ptr<zdr::Path> BuildPathToTarget(zdr::Zone* zone, engine::Vector3 location);
    std::shared_ptr<zdr::Path> BuildPathToItem(zdr::Zone* zone, engine::Vector3 location, Item* item);
    std::shared_ptr<zdr::Path> BuildPathToDoor(zdr::Zone* zone, engine::Vector3 location);
    bool ShouldWalkDirectlyUpToDoor(zdr::Path* path);
    bool IsAtDoorLocation(Door* door);
    bool IsAtItemLocation(Item* item);
    bool IsPawnAtZoneY();
    void LogPath();
    // Pranko's second-edition stair tracking of the update (step 5).
    void UpdateStairTracking();
    // Pointing without the ray cast: what MoveToLocation does with its hit.
    bool MoveToPick(const engine::RaycastHit& hit);
    // What a pick means: the goal zone and point, the item to use, the door
    // picked; false when it leads nowhere.
    bool GetMoveDestination(const engine::RaycastHit& hit, zdr::Zone*& zone, engine::Vector3& location, Item*& item,
                            Door*& door, bool& stopAtExitDoor);
    // The level's Pranko (the referee's); without a referee, `self` when it is Pranko.
    static Pawn* FindPranko(Pawn* self);

    // The zone-change reactions of the search items (and, in the second
    // edition, the trick items) of the zone left and the zone entered.
    void PlayZoneChangeItems(zdr::Zone* oldZone, zdr::Zone* newZone);
    // Frees the second-edition stairs this pawn has claimed (both partners).
    void ReleaseTransitionClaim();

    // Path following (PawnPathFollowing.cpp, PawnItemMove.cpp, PawnDoorPassing.cpp, PawnStairs.cpp).
    bool AdvanceToNextMove();
    void WalkOnPath();
    bool HasPassedTarget();
    bool CanPassTarget();
    bool MoveToItem();
    bool MoveToAdjacentZone();
    bool MoveToDoor();
    bool MoveTransitionZDR2();
    void TakeNextStep();
    void ChangeZone(zdr::Zone* zone);
    void PassDoor(Door* door);
    void EndPortalMove(bool abort);
    void EndItemMove();
    void EndAdjacentMove();
    bool IsPathEnd(Door* door);
    void AbortExit();
    void ContinueExit();
    // The step being walked and the one after it, or none.
    Step* CurrentStep() const;
    Step* NextStep() const;

    void Reflect(engine::Reflector& r) override;

protected:
    void ReflectZone(engine::Reflector& r) override;
    // The direction the walking animation follows: the unit vector to
    // `MoveLocation`, zero when closer than 1e-5.
    engine::Vector3 DirectionToMoveLocation() const;
    // Pranko's, Mother's and Zorna's own spots: the item step moved by the
    // item's `delta` of their kind (a door takes the plain step), and the
    // stairs' offset of their kind added on a stairs leg.
    void AddItemStepWithDelta(zdr::Path* path, Item* item, engine::Vector3 Item::*delta);
    void AddStairOffset(engine::Vector3 Item::*delta);
    // Speed value of the up-and-down moves (back doors, items, stairs).
    float UpDownForce() const { return InUrgentMove ? RunningDoorForceMagnitude : DoorForceMagnitude; }
    // Stands still while another pawn is in `door` or its partner; true while waiting.
    bool WaitWhileDoorBusy(Door* door);

private:
    // Update steps 1 and 3: leaving a zone frees the stairs; a walk-up item
    // in Pranko's own zone marks FlagAux.
    void UpdateZoneChange();
    void UpdateWalkUpFlag();
    void ReflectWorldFields(engine::Reflector& r);
    // Path finding and following.
    void NoteDestinationZone(zdr::Zone* zone);
    void ResetStairBookkeeping();
    // The second edition's rules are on when the level's Pranko has ZDR2Path.
    bool SecondEditionRules();
    // A walk that has lost its step (no path, a door gone) ends; the pawn stands.
    void AbandonWalk();
    // Pranko going out through an exit door that has no partner.
    bool LeavesTheLevelThrough(const Door* door) const;
    void DrawDebugPath();

    bool clickCanceled_ = false;
};

}  // namespace zdr
