#pragma once
#include <vector>

#include "common/GUIDepth.h"
#include "game/routine/RoutineAction.h"

namespace zdr {

class Door;
class TrickItem;

// The action a routine is made of: walk to an item and use it; when it was
// prepared, the owner's angry reaction follows before the action ends.
class RoutineActionUse : public RoutineAction {
public:
    bool HideOwnerDuringUse = false;
    bool HideObjectDuringUse = false;
    bool HideObjectDuringUseTricked = false;
    bool HideChildRendererDuringUse = false;
    engine::Ref<Pawn> PawnToHideDuringUse;
    engine::Ref<zdr::Item> ObjectToHideDuringUse;
    engine::Ref<zdr::Item> ObjectToHideDuringUseTricked;
    engine::Ref<zdr::Item> ObjectToActivateDuringUse;
    engine::Ref<zdr::Item> GameObjectToHideAfterUse;
    engine::Ref<zdr::Item> GameObjectToHideAfterUseTricked;
    engine::Ref<zdr::Item> GameObjectToPrimeAfterUse;
    engine::Ref<zdr::Item> GameObjectToPrimeAfterUseTricked;
    float PrimeDelay = 0;
    float PrimeTrickedDelay = 0;
    engine::Ref<zdr::Item> HideObjectDuringUseTrickedWithDelay;
    float HideObjectDuringUseTrickedDelay = 0;
    engine::Ref<zdr::Item> GameObjectToTrickAfterUse;
    bool CakeAction = false;
    bool GiveFifi = false;
    bool RemoveFifi = false;
    bool GiveSkates = false;
    bool RemoveSkates = false;
    bool PostponeAlarm = false;
    bool PostponeAlarmDuringUseOnly = false;
    bool AlertNext = false;
    bool MutexAction = false;
    AnimationState MutexLoopingAnimation = AnimationState::Stand_Down;
    std::vector<engine::Ref<Door>> DoorsToUnlock;
    std::vector<engine::Ref<zdr::Item>> ItemsToUnlock;
    std::vector<engine::Ref<zdr::Item>> ItemsToUnlockWhenTricked;
    engine::Ref<Pawn> PawnToAbortMutexOnFinish;
    engine::Ref<zdr::Item> ItemToStopInfiniteAnimation;
    engine::Ref<Pawn> PawnToStopInfiniteAnimation;
    engine::Ref<Pawn> PawnToStopInfiniteAnimationWhenTricked;
    engine::Ref<Pawn> PawnToIgnoreInfiniteAnimationOnce;
    engine::Ref<Pawn> PawnToIgnoreInfiniteAnimationOnceWhenNotTricked;
    engine::Ref<Pawn> PawnToIgnoreInfiniteAnimationOnceOnEnd;
    bool IgnoreNextActionAfterUrgentMove = false;
    engine::Ref<zdr::Item> GameObjectToShowAfterUse;
    bool RemoveActionAfterUse = false;
    bool ChangeLayerInLinkedTricked = false;
    GUIDepth LayerToChange = GUIDepth::Alerters;
    engine::Ref<Pawn> PawnToChangeLayer;
    engine::Ref<zdr::Item> ItemToChangeLayer;
    int LayerToChangeAux = 0;

    RoutineActionUse();

    engine::TexturePtr BubbleIcon() const override;
    void AbortActiveMutex() override;
    void OnActionStarted(RoutineAction* prevAction) override;
    void OnActionStopped(RoutineAction* nextAction) override;
    void StopAction(bool canPostponeStop) override;
    bool IsAlarmPostponed() const override { return PostponeAlarm; }

    // The item whose trick Grumbold falls for when he uses `trickItem`.
    zdr::Item* GetTrickedItem(TrickItem* trickItem) const;

    void Reflect(engine::Reflector& r) override;

protected:
    // The end rules of a use (unlocks, pruning, exit offsets, showing
    // again) and the hand-over to the reaction; shared by the tool use.
    void EndUse(bool canPostponeStop);
    void StopUse(RoutineAction* nextAction);

private:
    // What the start changed on the depths, to restore it exactly.
    bool changedLayers_ = false;
    bool hidOwner_ = false, hidItem_ = false, hidChildren_ = false;
};

}  // namespace zdr
