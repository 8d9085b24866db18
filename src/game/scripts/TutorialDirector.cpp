/*
 * Gives the tutorial directors null-tolerant access to the cast, the camera and the script, so
 * their own code can skip most checks. Characters are looked up afresh on each call, through the
 * current game, and are null when there is none. An enabled director is on the shared list and
 * leaves it when disabled. For logging, BeginStates comes first, as it sets the name that LogState
 * and CompleteStep print.
 */
#include "game/scripts/TutorialDirector.h"

#include "common/Helpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "game/characters/Pranko.h"
#include "game/core/IGameInfo.h"
#include "game/items/TrickItem.h"
#include "game/level/GameInfo.h"
#include "game/level/LevelCamera.h"
#include "game/routine/ActionManager.h"
#include "game/scripts/LevelScript.h"
#include "game/world/Door.h"
#include "game/world/Pawn.h"

namespace zdr {

void TutorialDirector::OnEnable() { Enlist(this); }

void TutorialDirector::OnDisable() { Dismiss(this); }

Pawn* TutorialDirector::Grumbold() {
    IGameInfo* game = IGameInfo::Current();
    return game ? game->GetGrumbold() : nullptr;
}

Pawn* TutorialDirector::Mother() {
    IGameInfo* game = IGameInfo::Current();
    return game ? game->GetMother() : nullptr;
}

zdr::Pranko* TutorialDirector::PrankoOfLevel() {
    IGameInfo* game = IGameInfo::Current();
    // The cast also gives null when the game's character is of another class.
    return game ? dynamic_cast<zdr::Pranko*>(game->GetPranko()) : nullptr;
}

ActionManager* TutorialDirector::ManagerOf(Pawn* pawn) {
    return pawn ? dynamic_cast<ActionManager*>(pawn->GetActionManager()) : nullptr;
}

// A missing pawn counts as standing still.
bool TutorialDirector::Moves(const Pawn* pawn) { return pawn && pawn->Velocity.Magnitude() > 0; }

bool TutorialDirector::Tricked(const TrickItem* item) { return item && item->IsTricked(); }

bool TutorialDirector::GameOver() {
    const IGameInfo* game = IGameInfo::Current();
    // The ending phase already counts as over; without a game the answer is false.
    return game && (game->GetGameEnding() || game->GetGameEnded());
}

namespace {
LevelCamera* Camera() {
    const GameInfo* referee = GameInfo::Instance.get();
    return referee ? referee->GameCamera.get() : nullptr;
}
}  // namespace

void TutorialDirector::SnapToGrumbold() {
    if (LevelCamera* camera = Camera()) camera->SnapToGrumboldImmediate();
}

void TutorialDirector::SnapToPranko() {
    if (LevelCamera* camera = Camera()) camera->SnapToPrankoImmediate();
}

void TutorialDirector::FreezePranko(zdr::Pranko* pranko) {
    if (pranko) pranko->Freeze();
}

void TutorialDirector::UnfreezePranko(zdr::Pranko* pranko) {
    if (pranko) pranko->UnFreeze();
}

void TutorialDirector::SetLocked(Door* door, bool locked) {
    if (door) door->Locked = locked;
}

void TutorialDirector::BeginStates(const char* director, const char* state) {
    // The pointer is kept and the text is not copied, so the name must outlive the director, as a
    // string literal does.
    director_ = director;
    // Forgetting the last state lets the first one be logged even if it equals the one logged
    // before.
    logged_.clear();
    LogState(state);
}

void TutorialDirector::LogState(const char* state) {
    // Directors can call this on every update, and a state that lasts gives one line.
    if (logged_ == state) return;
    logged_ = state;
    engine::Log::Debug(gameObject().path(), ": ", director_, ": State - ", state);
}

void TutorialDirector::DrawOverlay() const {
    if (!CameraOverlay) return;
    // The depth is set before the draw call so that it applies to the overlay.
    Helpers::SetGUIDepth(GUIDepth::BackHUD);
    engine::Gui::DrawTexture(CameraOverlayRect, CameraOverlay);
}

// -1 cannot be mistaken for the first step, which a 0 could be.
int TutorialDirector::StepIndex(const LevelScript* script) { return script ? script->ActionIndex : -1; }

void TutorialDirector::CompleteStep(LevelScript* script) {
    if (!script) {
        engine::Log::Warning(gameObject().path(), ": ", director_, ": no LevelScript to complete a step of");
        return;
    }
    script->CompleteCurrentAction();
}

}  // namespace zdr
