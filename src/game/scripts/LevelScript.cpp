/*
 * Runs a tutorial as a list of steps, with ActionIndex as the cursor. Start prepares the first
 * step, and the referee's events feed Signal, which lets through only the current step's own
 * trigger. CompleteCurrentAction then closes that step, moves the index and either prepares the
 * next step or wins the level. The steps call back into this class to reach Pranko and Grumbold.
 */
#include "game/scripts/LevelScript.h"

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/animation/DirectorAnimation.h"
#include "game/characters/Pranko.h"
#include "game/core/IGameInfo.h"
#include "game/level/GameInfo.h"
#include "game/routine/ActionManager.h"
#include "game/world/Pawn.h"

namespace zdr {

// Null means that no step is left, and the callers rely on it as their end test. The pointer goes
// into the Actions vector, so it must not be kept across a change to that vector's size.
LevelScriptAction* LevelScript::CurrentAction() {
    if (ActionIndex < 0 || ActionIndex >= static_cast<int>(Actions.size())) return nullptr;
    return &Actions[static_cast<std::size_t>(ActionIndex)];
}

GameInfo* LevelScript::Referee() const { return dynamic_cast<GameInfo*>(IGameInfo::Current()); }

zdr::Pranko* LevelScript::GetPranko() const {
    IGameInfo* game = IGameInfo::Current();
    return game ? dynamic_cast<zdr::Pranko*>(game->GetPranko()) : nullptr;
}

int LevelScript::CalculateFontSize(int adjust) {
    // The divisors are doubles, so the whole-number screen size is not cut off early. At 1920 x
    // 1080 with adjust -1 this gives (1.40625 + 1.875) x 10 - 1 = 31.8125, returned as 31.
    const double size = (engine::Screen::height / 768.0 + engine::Screen::width / 1024.0) * 10 + adjust;
    return static_cast<int>(size);
}

void LevelScript::Start() {
    MessageStyle.fontSize = CalculateFontSize(-1);
    for (HUDAnimation* anim : {&ArrowAnim, &ArrowRightAnim, &SignAnim}) {
        std::string error;
        // A pointer animation that fails to load is only logged, and the tutorial still runs.
        if (!anim->Initialize(&error)) engine::Log::Warning("LevelScript \"", gameObject().name(), "\": ", error);
    }
    if (!Actions.empty()) {
        ActionIndex = 0;
        InitializeCurrent();
    }
    if (!DirectorAnimation) DirectorAnimation = GetComponentInChildren<zdr::DirectorAnimation>();
    if (DirectorAnimation) DirectorAnimation->Restart();
    // The rectangles are converted in place, so this must run only once for each script.
    for (engine::Rect* rect : {&MessageRect, &DescriptionRect, &DescriptionRectSmall}) Helpers::AdjustRectangle(*rect);
}

void LevelScript::OnEnable() { Listen(); }

void LevelScript::Listen() {
    GameInfo* referee = Referee();
    if (!referee) return;
    // Set before the listening_ test because OnDisable clears it: enabling the script again must
    // restore the flag even though the subscriptions already exist. Without a referee nothing is
    // marked, and the next OnEnable tries again.
    referee->IsTutorialEnabled = true;
    if (listening_) return;
    // OnDisable does not unsubscribe, so both handlers check enabled() to stay silent while the
    // script is off.
    referee->Events()->ScriptSignalled.Subscribe(*this, [this](const ScriptSignal& s) {
        if (enabled()) Signal(s);
    });
    referee->Events()->ScriptAlternateOffered.Subscribe(*this, [this](ScriptAlternateCause cause) {
        if (enabled()) OfferAlternateText(cause);
    });
    listening_ = true;
}

void LevelScript::OnDisable() {
    if (GameInfo* referee = Referee()) referee->IsTutorialEnabled = false;
}

void LevelScript::InitializeCurrent() {
    LevelScriptAction* step = CurrentAction();
    if (!step) return;
    step->Initialize(*this);
    if (step->DrawArrow) ArrowAnim.Restart();
    if (step->DrawArrowRight) ArrowRightAnim.Restart();
    if (step->DrawSign) SignAnim.Restart();
}

void LevelScript::Signal(const ScriptSignal& signal) {
    LevelScriptAction* step = CurrentAction();
    if (!step || !step->IsOwnSignal(signal)) return;
    // The same event told twice in a frame (a double use) completed the step
    // before; it has no say over the next one, even on the same trigger.
    const bool repeat = engine::Time::frameCount == lastSignalFrame_ && signal.trigger == lastSignal_.trigger &&
                        signal.source == lastSignal_.source;
    if (repeat) return;
    // Recorded before completing, so that a signal sent while the step completes is already
    // compared with this one. The same signal in a later frame counts as new.
    lastSignal_ = signal;
    lastSignalFrame_ = engine::Time::frameCount;
    CompleteCurrentAction();
}

void LevelScript::OfferAlternateText(ScriptAlternateCause cause) {
    LevelScriptAction* step = CurrentAction();
    if (!step) return;
    const bool asks = cause == ScriptAlternateCause::Trick ? step->UseAlternateDescriptionOnTrick
                                                           : step->UseAlternateDescriptionOnGrumboldAction;
    // Only ever switched on here; the step's Complete switches it off.
    if (asks) step->UseAlternateDescription = true;
}

void LevelScript::CompleteCurrentAction() {
    LevelScriptAction* step = CurrentAction();
    if (!step) return;
    // Listeners run while ActionIndex still points at the finishing step, so CurrentAction gives
    // them that step.
    OnCompleteCurrentAction.Raise();
    // The old step must be closed before the next is prepared. Both may use the same item or the
    // same field on Pranko, and closing afterwards would disarm the new step. With two steps, the
    // index goes from 0 to 1 and prepares the second, then to 2, where no step is left and the
    // level is won.
    step->Complete();
    if (DirectorAnimation) DirectorAnimation->Restart();
    ++ActionIndex;
    if (CurrentAction())
        InitializeCurrent();
    else
        Win();
}

void LevelScript::Win() {
    GameInfo* referee = Referee();
    // The index has already passed the last step by now, so this win is not tried again.
    if (!referee) {
        engine::Log::Warning("LevelScript \"", gameObject().name(), "\": the last step is done, but the level has no referee to win");
        return;
    }
    referee->ForceWinGame();
}

void LevelScript::FreezeNeighbor() {
    IGameInfo* game = IGameInfo::Current();
    if (Pawn* grumbold = game ? game->GetGrumbold() : nullptr) grumbold->Freeze();
}

void LevelScript::ContinueNeighbor() {
    IGameInfo* game = IGameInfo::Current();
    if (Pawn* grumbold = game ? game->GetGrumbold() : nullptr) grumbold->ContinueMovement();
}

void LevelScript::UnfreezeNeighbor(bool forceAdvance, int actionIndexAfterForceAdvance) {
    IGameInfo* game = IGameInfo::Current();
    Pawn* grumbold = game ? game->GetGrumbold() : nullptr;
    auto* manager = grumbold ? dynamic_cast<ActionManager*>(grumbold->GetActionManager()) : nullptr;
    if (!manager) {
        engine::Log::Warning("LevelScript \"", gameObject().name(),
                             "\": a step lets Grumbold go on, but he has no action manager");
        return;
    }
    manager->Unfreeze(true, forceAdvance, actionIndexAfterForceAdvance);
}

void LevelScript::WakeAlerter() {
    if (IGameInfo* game = IGameInfo::Current()) game->WakeAlerter();
}

void LevelScript::StopPranko() {
    if (zdr::Pranko* pranko = GetPranko()) {
        pranko->Stop();
        pranko->Stand();
    }
}

// Both members are static and outlive any single script, so listeners and a changed setting would
// otherwise carry over.
void LevelScript::ResetClassState() {
    UseAlwaysLargeDescription = true;
    OnCompleteCurrentAction.Clear();
}

// The last signal, its frame and listening_ are left out, being state of the running script only.
void LevelScript::Reflect(engine::Reflector& r) {
    r.Field("ArrowAnim", ArrowAnim);
    r.Field("ArrowRightAnim", ArrowRightAnim);
    r.Field("SignAnim", SignAnim);
    r.Field("Arrow", Arrow);
    r.Field("ArrowRight", ArrowRight);
    r.Field("Sign", Sign);
    r.Field("Actions", Actions);
    r.Field("MessageBackground", MessageBackground);
    r.Field("MessageBackgroundSmall", MessageBackgroundSmall);
    r.Field("MessageRect", MessageRect);
    r.Field("DescriptionRect", DescriptionRect);
    r.Field("DescriptionRectSmall", DescriptionRectSmall);
    r.Field("MessageStyle", MessageStyle);
    r.Field("depth", depth);
    r.Field("arrowSignDepth", arrowSignDepth);
    r.Field("DirectorAnimation", DirectorAnimation);
    r.Field("ActionIndex", ActionIndex);
}

}  // namespace zdr
