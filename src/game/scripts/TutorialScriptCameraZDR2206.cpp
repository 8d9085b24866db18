/*
 * Directs a level in which two routines, Grumbold's and Mother's, have to be kept in step. Update
 * feeds Step, which goes from Start through Moving, Hold, Moving2, Moving3 and Hold2 to End1 and
 * End, mostly by watching the active action index of one or the other. The change from Moving3 to
 * Hold2 comes from a delayed call instead. Both routines are changed while they run, so the order
 * of edits, index writes and StartAction calls matters. End1 releases everything and End does
 * nothing more.
 */
#include "game/scripts/TutorialScriptCameraZDR2206.h"

#include <memory>
#include <vector>

#include "common/Helpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Pranko.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/scripts/LevelScript.h"
#include "game/scripts/RoutineEdits.h"
#include "game/world/Door.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace {
// Moving3 stands last because its value is 13, although it is played between Moving2 and Hold2.
// The order has to follow the enum's values, not the course of the level.
const char* const kStateNames[] = {"Start",      "Moving",      "Moving2",  "Hold2",        "Hold3",
                                   "FloorTricked", "Hold",      "TableTrick", "TableTrick2", "LinkedTrick",
                                   "LinkedTrick2", "End1",      "End",      "Moving3"};
}  // namespace

const engine::EnumInfo& engine::EnumTraits<zdr::TutorialScriptCameraZDR2206::GrumboldState>::Info() {
    static const engine::EnumInfo info = engine::EnumInfo::Dense("GrumboldState", kStateNames);
    return info;
}

namespace zdr {

using S = TutorialScriptCameraZDR2206::GrumboldState;

namespace {

// Each call makes its own vector, so items given a sequence here do not share one. The argument is
// taken by value, and a caller's named vector is copied and left intact.
PawnSequence Sequence(std::vector<AnimationState> states) {
    return std::make_shared<std::vector<AnimationState>>(std::move(states));
}

Item* ItemOf(ActionManager* manager, int index) { return manager ? manager->ItemOfAction(index) : nullptr; }

}  // namespace

const char* TutorialScriptCameraZDR2206::StateName(GrumboldState state) {
    const char* name = engine::EnumTraits<GrumboldState>::Info().NameOf(static_cast<int>(state));
    return name ? name : "?";
}

zdr::Pranko* TutorialScriptCameraZDR2206::ThePranko() const { return pranko ? pranko.get() : PrankoOfLevel(); }

bool TutorialScriptCameraZDR2206::IsFollowingGrumbold() const {
    return enabled() && (State == S::FloorTricked || State == S::LinkedTrick);
}

// End1 counts as directing too, though LateUpdate shows Pranko then and not Grumbold.
bool TutorialScriptCameraZDR2206::IsDirectingCamera() const {
    if (!enabled()) return false;
    return State == S::Moving || State == S::Moving2 || State == S::Hold2 || State == S::Moving3 ||
           State == S::End1;
}

void TutorialScriptCameraZDR2206::Start() {
    const char* self = "TutorialScriptCameraZDR2206";
    State = S::Start;
    if (ActionManager* his = ManagerOf(Grumbold()))
        his->AddInGameActions(4);
    else
        engine::Log::Warning(gameObject().path(), ": ", self, ": Grumbold has no action manager");
    Helpers::AdjustRectangle(CameraOverlayRect);
    if (!LevelScript) engine::Log::Warning(gameObject().path(), ": ", self, ": LevelScript is not set");
    BeginStates(self, StateName(State));
}

void TutorialScriptCameraZDR2206::OnEnable() {
    TutorialDirector::OnEnable();
    if (!listening_)
        listening_ = zdr::LevelScript::OnCompleteCurrentAction.Subscribe(*this, [this] {
            // Hold locks the transitions on every Update, so this opening lasts only if the state
            // moves on; Moving2 then keeps them open.
            if (State == S::Hold) SetTransitions(false);
        });
}

void TutorialScriptCameraZDR2206::OnDisable() {
    TutorialDirector::OnDisable();
    if (listening_) zdr::LevelScript::OnCompleteCurrentAction.Unsubscribe(listening_);
    listening_ = 0;
}

void TutorialScriptCameraZDR2206::SetTransitions(bool locked) {
    SetLocked(UpTransition.get(), locked);
    SetLocked(DownTransition.get(), locked);
}

void TutorialScriptCameraZDR2206::Update() {
    // Unlike a game over in the other states, a finished run is not tested again, so End is
    // neither left nor logged twice from here.
    if (State == S::End) return;
    if (GameOver())
        State = S::End;
    else
        Step(Grumbold());
    LogState(StateName(State));
}

void TutorialScriptCameraZDR2206::Step(Pawn* grumbold) {
    ActionManager* his = ManagerOf(grumbold);
    ActionManager* hers = ManagerOf(Mother());
    const int index = his ? his->ActiveActionIndex : -1;
    switch (State) {
        case S::Start:
            // Pranko is frozen on the first Update without waiting for Grumbold to move, and is
            // let go when Grumbold's index reaches 4.
            FreezePranko(ThePranko());
            State = S::Moving;
            break;
        case S::Moving:
            if (index == 4) {
                UnfreezePranko(ThePranko());
                SnapToPranko();
                CompleteStep(LevelScript.get());
                State = S::Hold;
            }
            break;
        case S::Hold:
            SetTransitions(true);
            if (StepIndex(LevelScript.get()) == 4) {
                OnHoldTheMother();
                State = S::Moving2;
            }
            break;
        case S::Moving2:
            SetTransitions(false);
            // OnHoldTheMother has just set her index to 0, so this normally passes soon after.
            // Without a manager for her the state stays here until a game over.
            if (hers && hers->ActiveActionIndex == 0) State = S::Moving3;
            break;
        case S::Moving3:
            // One call at a time: it comes 2 s after she first sits at her second action.
            if (hers && hers->ActiveActionIndex == 1 && !IsInvoking("MotherCall"))
                Invoke("MotherCall", kMotherCallDelay, [this] { MotherCall(); });
            break;
        case S::Hold2:
            // PillowsDone makes the rewrite happen once. It is needed because OnPillowsTricked
            // clears Tricked, so the pillows could be seen as tricked a second time.
            if (!PillowsDone && his && index == 2) {
                Item* pillows = his->ItemOfAction(2);
                if (pillows && pillows->Named().IsDeckPillows() && pillows->Tricked) {
                    PillowsDone = true;
                    OnPillowsTricked(*his, hers, grumbold);
                }
            }
            // The index is read afresh rather than taken from the local, because OnPillowsTricked
            // may just have changed his routine.
            if (his && his->ActiveActionIndex == 4) State = S::End1;
            break;
        case S::End1:
            SettleBoth();
            State = S::End;
            break;
        case S::Hold3:
        case S::FloorTricked:
        case S::TableTrick:
        case S::TableTrick2:
        case S::LinkedTrick:
        case S::LinkedTrick2:
        case S::End: break;
    }
}

void TutorialScriptCameraZDR2206::OnHoldTheMother() {
    FreezePranko(ThePranko());
    MotherGetUp = {AnimationState::MotherGetUpPillow, AnimationState::MotherHoldPillow,
                   AnimationState::MotherThrowPillow};
    // The animation is put on the item before her action 0 is started below, so it is already in
    // place when that action begins.
    if (DeckChairThrow)
        DeckChairThrow->MotherUseAnimation = Sequence(MotherGetUp);
    else
        engine::Log::Warning(gameObject().path(), ": TutorialScriptCameraZDR2206: DeckChairThrow is not set");
    if (ActionManager* hers = ManagerOf(Mother())) {
        hers->ActiveActionIndex = 0;
        hers->StartAction(hers->ActionAt(0));
    }
}

void TutorialScriptCameraZDR2206::MotherCall() {
    // The delay may run out after a game over has set End; the call then does nothing and State is
    // not pulled back.
    if (State != S::Moving3) return;
    CancelInvoke("MotherCall");
    if (ActionManager* his = ManagerOf(Grumbold())) his->Unfreeze(true, true, 1);
    State = S::Hold2;
    // Logged at once because the change happens outside Step: if the next Update moved straight on
    // to End1, Hold2 would not appear in the log.
    LogState(StateName(State));
}

void TutorialScriptCameraZDR2206::OnPillowsTricked(ActionManager& his, ActionManager* hers, Pawn* grumbold) {
    Item* pillows = his.ItemOfAction(2);
    // Removing entry 4 moves the former entry 5 down to 4, the index at which Hold2 ends. Entries
    // 2 and 3 keep their places, so the lookups by those numbers stay valid.
    RoutineEdits::RemoveAt(his, 4);
    if (pillows) pillows->Tricked = false;
    // Indices count from zero, so this is his entry 3, and the local named fourth below is entry 3
    // of hers. With the flag off, he does not run on to the next action by himself when this one
    // is finished.
    if (RoutineActionUse* third = his.ActionAt(3)) third->ContinueToNextAfterFinished = false;
    // The cast gives null for a pawn of another type and for a null pawn, and the flag is then
    // skipped.
    if (auto* g = dynamic_cast<zdr::Grumbold*>(grumbold)) g->DeckChairAux = true;
    // Parentheses select the count constructor: the sequence is the same animation eight times
    // over.
    if (Item* first = ItemOf(hers, 0))
        first->MotherUseAnimation = Sequence(std::vector<AnimationState>(8, AnimationState::MotherStandDownSingle));
    if (Item* fourth = ItemOf(hers, 3))
        fourth->MotherUseAnimation = Sequence({AnimationState::MotherSitPillow, AnimationState::MotherLook});
}

void TutorialScriptCameraZDR2206::SettleBoth() {
    for (const engine::Ref<Door>* door : {&LeftSideStair, &RightSideStair, &UpTransition, &DownTransition})
        SetLocked(door->get(), false);
    Pawn* mother = Mother();
    if (ActionManager* hers = ManagerOf(mother)) {
        // The active index, the start index and the loop flag are all set before StartAction, so
        // her routine begins at entry 3 and returns there instead of to entry 0.
        hers->ActiveActionIndex = 3;
        hers->ActionStartIndex = 3;
        hers->LoopFromStartIndex = true;
        hers->StartAction(hers->ActionAt(3));
    }
    if (mother && mother->AnimController && DeckChair)
        mother->AnimController->PlayAnimationSequence(DeckChair->GetMotherSecondUseAnimation());
    // Ends the freeze that OnHoldTheMother began, which has lasted through Moving2, Moving3 and
    // Hold2.
    UnfreezePranko(ThePranko());
    if (LevelScript) LevelScript->gameObject().SetActive(false);
}

void TutorialScriptCameraZDR2206::LateUpdate() {
    // End1 must be tested first, since IsDirectingCamera is also true for it and would put the
    // view on Grumbold. End1 is left on the next Update, so Pranko is snapped to for about a
    // frame.
    if (State == S::End1)
        SnapToPranko();
    else if (IsDirectingCamera())
        SnapToGrumbold();
}

void TutorialScriptCameraZDR2206::Reflect(engine::Reflector& r) {
    r.Field("pranko", pranko);
    r.Field("CameraOverlay", CameraOverlay);
    r.Field("CameraOverlayRect", CameraOverlayRect);
    r.Field("LevelScript", LevelScript);
    r.Field("DeckChair", DeckChair);
    r.Field("DeckChairThrow", DeckChairThrow);
    r.Field("LeftSideStair", LeftSideStair);
    r.Field("RightSideStair", RightSideStair);
    r.Field("UpTransition", UpTransition);
    r.Field("DownTransition", DownTransition);
    r.Field("MotherGetUp", MotherGetUp);
    // Start sets State anew but not this, so a loaded true skips the pillow rewrite in Hold2.
    r.Field("PillowsDone", PillowsDone);
    r.Field("State", State);
}

}  // namespace zdr
