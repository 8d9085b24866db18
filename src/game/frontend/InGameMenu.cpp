/*
 * Runs a level's pause menu and answers what Pranko asks of the menus through IPrankoMenus. Enable
 * and Disable are a pair that switch the time scale, the component, the level page, the menu
 * object, the MenuOpen flag and an event together. Toggle chooses between them after ruling out
 * the cases in which a press must do nothing. The static members refer to the running level's menu
 * and are set in Awake and Start.
 */
#include "game/frontend/InGameMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/frontend/Control.h"
#include "game/frontend/LevelDataGUIRenderer.h"
#include "game/level/Level.h"
#include "game/level/ExitQuestion.h"
#include "game/level/LevelLoader.h"

namespace zdr {

void InGameMenu::Awake() {
    Instance = this;
    IPrankoMenus::SetCurrent(this);
    // Loading another scene closes the menu, which sets the time scale back to 1; it would
    // otherwise stay at 0 if the load began while paused.
    LevelLoader::LoadStarting.Subscribe(*this, [this] { Disable(); });
}

void InGameMenu::Start() {
    engine::GameObject* below = MenuObject ? MenuObject.get() : &gameObject();
    LevelDataRenderer = below->GetComponentInChildren<LevelDataGUIRenderer>(true);
    if (LevelDataGUIRenderer* r = LevelDataRenderer.get()) {
        r->Initialize();
        r->IsInGameMenu = true;
        r->LoadLevelData(Level::RunningLevelRecordIndex());
    }
    // The menu starts closed, so listeners hear OnGameMenuExit here without an enter before it and
    // must cope with that.
    Disable();
}

void InGameMenu::Enable() {
    engine::Time::timeScale = 0;
    SetEnabled(true);
    if (LevelDataRenderer) LevelDataRenderer->SetEnabled(true);
    Control::SetObjectActive(MenuObject.get(), true);
    GameMenuEvents::MenuOpen = true;
    OnGameMenuEnter.Raise();
}

void InGameMenu::Disable() {
    engine::Time::timeScale = 1;
    SetEnabled(false);
    if (LevelDataRenderer) LevelDataRenderer->SetEnabled(false);
    Control::SetObjectActive(MenuObject.get(), false);
    GameMenuEvents::MenuOpen = false;
    OnGameMenuExit.Raise();
}

// Covers the component being switched off by something other than Disable. The time scale is left
// as it is.
void InGameMenu::OnDisable() {
    GameMenuEvents::MenuOpen = false;
    OnGameMenuExit.Raise();
}

void InGameMenu::OnDestroy() {
    // Another menu may have registered itself in the meantime, and its entry must stay.
    if (IPrankoMenus::Current() == this) IPrankoMenus::SetCurrent(nullptr);
}

void InGameMenu::ShowExitConfirmation(const std::string& message, std::function<void(bool)> dismissed) {
    ExitQuestion* question = Level::CurrentLevel ? Level::CurrentLevel->ExitMessage.get() : nullptr;
    if (!question) {
        // No question in this scene: the answer is yes, as if there were none to ask.
        if (dismissed) dismissed(true);
        return;
    }
    question->ShowExitConfirmation(
        message,
        [dismissed](bool accept) {
            if (dismissed) dismissed(accept);
            return true;
        },
        false);
}

float InGameMenu::ExitQuestionCloseTime() const {
    const ExitQuestion* question = Level::CurrentLevel ? Level::CurrentLevel->ExitMessage.get() : nullptr;
    // With no question to ask, the result is a time far in the past, so no close looks recent.
    return question ? static_cast<float>(question->LastCloseTime()) : -1e9f;
}

void InGameMenu::Toggle() {
    if (Level::CurrentLevel && Level::CurrentLevel->IsExitConfirmationShown()) return;
    if (Control::TapConsumed()) return;  // this frame's back key closed the question
    // The menu is open but its object is switched off; closing it now would restart the time, so
    // the press is ignored.
    if (enabled() && MenuObject && !MenuObject->activeSelf()) return;
    if (enabled())
        Disable();
    else
        Enable();
}

void InGameMenu::ShowLevelData(bool show) {
    if (LevelDataRenderer) LevelDataRenderer->SetEnabled(show);
}

void InGameMenu::CloseMenu() {
    if (Instance) Instance->Disable();
}

bool InGameMenu::IsOpen() { return Instance && Instance->enabled(); }

void InGameMenu::Reflect(engine::Reflector& r) { r.Field("MenuObject", MenuObject); }

void InGameMenu::ResetClassState() {
    LevelDataRenderer.reset();
    // Both members are references to GameMenuEvents' own events, so this drops subscribers who
    // joined there too.
    OnGameMenuEnter.Clear();
    OnGameMenuExit.Clear();
    GameMenuEvents::MenuOpen = false;
    Instance.reset();
}

}  // namespace zdr
