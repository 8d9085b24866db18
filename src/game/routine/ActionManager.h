#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "game/animation/AnimationRoutineLink.h"
#include "game/animation/PawnAnimationRef.h"
#include "game/core/Actor.h"

namespace zdr {

class Item;
class Pawn;
class RoutineAction;
class RoutineActionMove;
class RoutineActionUse;

// Runs one character's routine: walks the owner to each action in turn,
// starts it, waits for its end and goes on, looping; urgent actions
// interrupt it and hand back to the action they interrupted.
class ActionManager : public Actor, public AnimationRoutineLink {
public:
    engine::Ref<RoutineAction> ActiveAction;
    int ActiveActionIndex = 0;
    engine::Ref<RoutineAction> UrgentAction;
    engine::Ref<Pawn> Owner;
    bool RenderGizmos = true;
    std::vector<engine::Ref<RoutineActionUse>> Actions;
    // Where a level writes the routine as a list: the use actions on this
    // object, in the order given, become `Actions` when none are listed.
    engine::Ref<engine::GameObject> Routine;
    engine::Ref<RoutineActionMove> MoveAction;
    int ActionStartIndex = 0;
    bool LoopFromStartIndex = true;
    int ActionSelectedIndex = 0;
    bool LoopFromSelectedIndex = false;
    bool Frozen = false;
    bool Walk = false;
    bool ActionChanged = false;
    bool AlarmNextAction = false;
    bool StopDogAction = false;
    bool FreezeNeighbour = false;
    bool RemoveWateringCan = false;
    bool RemoveNow = false;
    bool MarblesNextAction = false;
    bool SameZone = false;
    bool MovementToGoalDone = false;
    bool AngryAnimationStarted = false;
    float GrumboldPositionToDog = 0;
    int ContAux = -1;
    std::vector<engine::Ref<RoutineActionUse>> ActionsToAddInGame;
    // Zorna's animations remembered by the rules that keep her in step.
    PawnAnimationRef animationAux, animationWC, animationStandingLeft, animationStandingUP;
    bool animationWCFlag = false;
    bool animationStandingLeftFlag = false;
    bool animationStandingUPFlag = false;
    bool OneTime = false;
    bool SecondOneTime = false;

    // Raised when Mother's manager starts or stops an urgent action.
    static inline engine::Event<> IsMotherUrgentAction;
    static inline engine::Event<> StopMotherUrgentAction;

    RoutineAction* CurrentAction() const { return ActiveAction.get(); }
    // The active action, or while walking, the action walked to.
    RoutineAction* ActualAction() const;
    int getActiveIndex() const { return ActiveActionIndex; }

    void StartFirstAction();
    virtual void StartNextAction();
    RoutineActionUse* GetNextAction() const;
    void AdvanceActionIndex(int& index) const;
    int GetLastActiveIndex(int index) const;
    void StartAction(RoutineAction* action);
    void MoveToAction(RoutineAction* action);
    void StopCurrentAction(bool canPostponeStop) override;
    void RunToHitPawn(Pawn* target) override;
    int StartIndex() const override { return ActiveActionIndex; }
    void RestartCurrentAction();
    void StopAction(RoutineAction* nextAction);
    void AbortActiveMutex();
    void AdvanceToNextAction();
    void StartUrgentAction(RoutineAction* action, RoutineAction* nextAction);
    void StopUrgentAction();
    void StartToiletAction(RoutineAction* action) { StartUrgentAction(action, nullptr); }
    void Freeze() { Frozen = true; }
    void Unfreeze(bool startNext, bool advanceAction = false, int actionIndexAfterForceAdvanceAction = 0);
    void FreezeWithDuration();
    // Drops the wait after a finished routine action, so it starts nothing
    // over an urgent action that must not be interrupted (the catch).
    void CancelPendingAdvance() { CancelInvoke("FreezeWithDuration"); }
    void AddActions(const std::vector<engine::Ref<RoutineActionUse>>& actionsToAdd, int index);
    void AddInGameActions() { AddInGameActions(ActiveActionIndex + 1); }
    void AddInGameActions(int index);
    void RemoveActionByIndex(int index);
    void RemoveActionByItem(Item* item);
    // Removes `count` actions from `index` on and steps the active index back
    // by one (never below 0); false (nothing changed) when the routine has
    // fewer actions there.
    bool RemoveActionsAndStepBack(int index, int count = 1);
    // The actions whose item `which` picks use `to` from now on; with
    // `hideDuringUse` each hides `to` while it is used. The count changed.
    int RetargetActions(const std::function<bool(const Item&)>& which, Item* to, bool hideDuringUse);
    void GrumboldPrimedActions();

    // Routine action `index`, or none when the index is outside the list.
    RoutineActionUse* ActionAt(int index) const;
    Item* ItemOfAction(int index) const;

    // Actor
    Actor* ActiveActionItem() const override;
    bool HasCurrentAction() const override { return static_cast<bool>(ActiveAction); }
    // The item the current action targets; none while walking to it.
    Item* CurrentActionItem() const override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

private:
    // The index rules of StartNextAction, before the action starts.
    void ApplyStartRules();
    void ApplyKidRules();
    void ApplyZornaRules();
    void ApplyZornaOwnRules();
    // Zorna's waiting rule, run by every manager's update.
    void LetZornaGoFromHerWait();
    void ZornaInfiniteBehavior();
    void UpdateSameZoneAction();
    // An index outside the routine follows the loop rule; false when the routine is empty.
    bool KeepIndexInRoutine();
    void EnsureMoveAction();
    bool OwnerIsGrumbold() const;
    bool OwnerIsMother() const;
    bool OwnerIsZorna() const;
};

}  // namespace zdr
