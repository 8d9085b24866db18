/*
 * Steers a three-part lesson by matching Grumbold's active action index and the script's step
 * number against the current State. Update calls Step once a frame, and each transition there does
 * its side effects together: freezing Pranko, editing the routine, setting the doors, completing a
 * script step. LateUpdate then holds the camera on Grumbold in the states IsDirectingCamera names.
 * The routine edits depend on one another, since a walk inserted in one state is awaited and
 * removed by index in later ones. End is final and leads to a delayed shutdown.
 */
#include "game/scripts/TutorialScriptCameraZDR2.h"

#include "common/Helpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "game/characters/Pranko.h"
#include "game/items/TrickItem.h"
#include "game/routine/ActionManager.h"
#include "game/scripts/LevelScript.h"
#include "game/scripts/RoutineEdits.h"
#include "game/world/Door.h"
#include "game/world/Pawn.h"

namespace {
// Looked up by numeric value, so the order is the enum's and not the order of play: Hold has value
// 7 and stands eighth, though it follows Moving.
const char* const kStateNames[] = {"Start",        "Moving",      "Moving2",    "Hold2", "Hold3",
                                   "Hold4",        "FloorTricked", "Hold",       "TableTrick",
                                   "TableTrick2",  "LinkedTrick", "LinkedTrick2", "End1", "End"};
}  // namespace

const engine::EnumInfo& engine::EnumTraits<zdr::TutorialScriptCameraZDR2::GrumboldState>::Info() {
    static const engine::EnumInfo info = engine::EnumInfo::Dense("GrumboldState", kStateNames);
    return info;
}

namespace zdr {

using S = TutorialScriptCameraZDR2::GrumboldState;

const char* TutorialScriptCameraZDR2::StateName(GrumboldState state) {
    const char* name = engine::EnumTraits<GrumboldState>::Info().NameOf(static_cast<int>(state));
    return name ? name : "?";
}

zdr::Pranko* TutorialScriptCameraZDR2::ThePranko() const { return pranko ? pranko.get() : PrankoOfLevel(); }

bool TutorialScriptCameraZDR2::IsFollowingGrumbold() const {
    return enabled() && (State == S::FloorTricked || State == S::LinkedTrick);
}

// These are the states Step enters after freezing Pranko, so the view leaves him only while he
// cannot act. A state added to one side of that pairing needs the other as well.
bool TutorialScriptCameraZDR2::IsDirectingCamera() const {
    if (!enabled()) return false;
    switch (State) {
        case S::Moving:
        case S::Hold3:
        case S::Hold4:
        case S::TableTrick2:
        case S::LinkedTrick2: return true;
        default: return false;
    }
}

void TutorialScriptCameraZDR2::Start() {
    Helpers::AdjustRectangle(CameraOverlayRect);
    const char* self = "TutorialScriptCameraZDR2";
    // Missing references are only logged and the lesson still starts. The pranko field is not
    // listed because ThePranko falls back to the level's own.
    const std::pair<const char*, bool> needed[] = {
        {"WaterPuddle", static_cast<bool>(WaterPuddle)}, {"Buffet", static_cast<bool>(Buffet)},
        {"DeckRail", static_cast<bool>(DeckRail)},       {"LevelScript", static_cast<bool>(LevelScript)},
        {"LeftSideStair", static_cast<bool>(LeftSideStair)}, {"RightSideStair", static_cast<bool>(RightSideStair)},
        {"UpTransition", static_cast<bool>(UpTransition)},   {"DownTransition", static_cast<bool>(DownTransition)}};
    for (const auto& [field, set] : needed)
        if (!set) engine::Log::Warning(gameObject().path(), ": ", self, ": ", field, " is not set");
    State = S::Start;
    // Together with the Start state's own call this leaves both side stairs shut, the way up open
    // and the way down shut.
    Stairs(Lock::Keep, Lock::Keep, Lock::Open, Lock::Shut);
    BeginStates(self, StateName(State));
}

void TutorialScriptCameraZDR2::OnEnable() {
    TutorialDirector::OnEnable();
    // The id doubles as the "subscribed" mark: a second enable does not subscribe twice, and
    // OnDisable sets it back to 0 so the next enable can. The type is written zdr::LevelScript
    // because the member LevelScript hides it inside the class.
    if (!listening_) listening_ = zdr::LevelScript::OnCompleteCurrentAction.Subscribe(*this, [this] { OnStepCompleting(); });
}

void TutorialScriptCameraZDR2::OnDisable() {
    TutorialDirector::OnDisable();
    if (listening_) zdr::LevelScript::OnCompleteCurrentAction.Unsubscribe(listening_);
    listening_ = 0;
}

// Hold2 sets no locks of its own, so there the way up stays open after this. TableTrick and
// LinkedTrick shut it again on their next Update if the state has not changed by then.
void TutorialScriptCameraZDR2::OnStepCompleting() {
    if (State == S::Hold2 || State == S::TableTrick || State == S::LinkedTrick) SetLocked(UpTransition.get(), false);
}

// Keep leaves a door as an earlier state set it, so the locks in force depend on the path taken:
// TableTrick opens the way down, and TableTrick2 and LinkedTrick rely on that by leaving the last
// argument out.
void TutorialScriptCameraZDR2::Stairs(Lock left, Lock right, Lock up, Lock down) {
    auto apply = [](const engine::Ref<Door>& door, Lock lock) {
        if (lock != Lock::Keep) SetLocked(door.get(), lock == Lock::Shut);
    };
    apply(LeftSideStair, left);
    apply(RightSideStair, right);
    apply(UpTransition, up);
    apply(DownTransition, down);
}

void TutorialScriptCameraZDR2::Update() {
    if (State == S::End) {
        // Update keeps running during the delay, so the flag ensures the shutdown is queued once
        // rather than every frame.
        if (!EndScheduled) {
            EndScheduled = true;
            Invoke("EndScript", kEndDelay, [this] {
                if (LevelScript) LevelScript->gameObject().SetActive(false);
                gameObject().SetActive(false);
            });
        }
        return;
    }
    // A game over goes straight to End and skips End1's unlocking and unfreezing, but the shutdown
    // delay still runs.
    if (GameOver()) {
        State = S::End;
    } else {
        Step(Grumbold());
    }
    LogState(StateName(State));
}

void TutorialScriptCameraZDR2::Step(Pawn* grumbold) {
    ActionManager* manager = ManagerOf(grumbold);
    // Read once at the top, so an index written by a case below is first seen on the next Update.
    // With no manager it is -1, which matches none of the indices tested.
    const int index = manager ? manager->ActiveActionIndex : -1;
    const bool moves = Moves(grumbold);
    TrickItem* puddle = WaterPuddle.get();
    zdr::Pranko* player = ThePranko();
    zdr::LevelScript* script = LevelScript.get();
    const int step = StepIndex(script);
    switch (State) {
        case S::Start:
            Stairs(Lock::Shut, Lock::Shut, Lock::Keep);
            if (moves) {
                if (puddle) puddle->FinalDeltaLocationNormal.x = kPuddleOffsetX;
                FreezePranko(player);
                State = S::Moving;
            }
            break;
        case S::Moving:
            if (index == 5) {
                UnfreezePranko(player);
                SnapToPranko();
                CompleteStep(script);
                State = S::Hold;
            }
            break;
        case S::Hold:
            Stairs(Lock::Shut, Lock::Open, Lock::Shut);
            if (Tricked(puddle) && manager) {
                RoutineEdits::RemoveAt(*manager, 5);
                puddle->GrumboldPrimeExitDelta.x = 0;
                // The index is rewritten after the removal, so it does not depend on where he
                // stood in the longer list. Moving2 later waits for index 2.
                manager->ActiveActionIndex = 1;
                State = S::Hold2;
            }
            break;
        case S::Hold2:
            if (Tricked(puddle) && moves && step == 5) State = S::Moving2;
            break;
        case S::Moving2:
            Stairs(Lock::Shut, Lock::Shut, Lock::Keep);
            if (moves && index == 2 && manager) {
                FreezePranko(player);
                // Hold4 waits for index 5, the position of this walk, and TableTrick removes it
                // again.
                RoutineEdits::InsertWalkAt(*manager, 5);
                State = S::Hold3;
            }
            break;
        case S::Hold3:
            if (moves && index == 3) {
                if (puddle) puddle->Primed = false;
                State = S::Hold4;
            }
            break;
        case S::Hold4:
            if (index == 5 && manager) {
                manager->ActiveActionIndex = -1;
                UnfreezePranko(player);
                SnapToPranko();
                CompleteStep(script);
                State = S::TableTrick;
            }
            break;
        case S::TableTrick:
            Stairs(Lock::Open, Lock::Shut, Lock::Shut, Lock::Open);
            if (Tricked(Buffet.get()) && moves && step == 10 && manager) {
                // The old walk must go before the new one is inserted: an insertion at 2 first
                // would push it from 5 to 6, and RemoveAt(5) would take the wrong action.
                RoutineEdits::RemoveAt(*manager, 5);
                FreezePranko(player);
                RoutineEdits::InsertWalkAt(*manager, 2);
                State = S::TableTrick2;
            }
            break;
        case S::TableTrick2:
            Stairs(Lock::Open, Lock::Open, Lock::Open);
            if (index == 2) {
                UnfreezePranko(player);
                if (puddle) {
                    // The puddle was unprimed in Hold3; it is made ready again here and kept
                    // reusable until LinkedTrick has seen both tricks.
                    puddle->UseOnce = false;
                    puddle->Primed = true;
                }
                SnapToPranko();
                CompleteStep(script);
                State = S::LinkedTrick;
            }
            break;
        case S::LinkedTrick:
            Stairs(Lock::Shut, Lock::Open, Lock::Shut);
            if (Tricked(puddle) && Tricked(DeckRail.get()) && moves && step == 15 && manager) {
                FreezePranko(player);
                puddle->UseOnce = true;
                RoutineEdits::RemoveAt(*manager, 2);
                // LinkedTrick2 waits for index 0, so the shot lasts until his routine has come
                // round to its first action.
                manager->ActiveActionIndex = -1;
                State = S::LinkedTrick2;
            }
            break;
        case S::LinkedTrick2:
            Stairs(Lock::Keep, Lock::Keep, Lock::Open);
            if (index == 0) State = S::End1;
            break;
        case S::End1:
            Stairs(Lock::Open, Lock::Open, Lock::Open, Lock::Open);
            UnfreezePranko(player);
            if (puddle) {
                puddle->Primed = true;
                // The signs are flipped in place, so this must run once only; State becomes End in
                // the same call. An x of -0.6 set in Start becomes 0.6 if nothing else has written
                // it since.
                puddle->DeltaLocation = puddle->DeltaLocation * -1.0f;
                puddle->FinalDeltaLocationNormal.x = -puddle->FinalDeltaLocationNormal.x;
            }
            CompleteStep(script);
            State = S::End;
            break;
        case S::FloorTricked:
        case S::End: break;
    }
}

void TutorialScriptCameraZDR2::LateUpdate() {
    if (IsDirectingCamera()) SnapToGrumbold();
}

void TutorialScriptCameraZDR2::OnGUI() { Helpers::SetGUIDepth(GUIDepth::ConfirmMessage); }

void TutorialScriptCameraZDR2::Reflect(engine::Reflector& r) {
    r.Field("WaterPuddle", WaterPuddle);
    r.Field("Buffet", Buffet);
    r.Field("DeckRail", DeckRail);
    r.Field("pranko", pranko);
    r.Field("CameraOverlay", CameraOverlay);
    r.Field("CameraOverlayRect", CameraOverlayRect);
    r.Field("LevelScript", LevelScript);
    r.Field("LeftSideStair", LeftSideStair);
    r.Field("RightSideStair", RightSideStair);
    r.Field("UpTransition", UpTransition);
    r.Field("DownTransition", DownTransition);
    r.Field("EndScheduled", EndScheduled);
    r.Field("State", State);
}

}  // namespace zdr
