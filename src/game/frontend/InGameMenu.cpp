#include "game/frontend/InGameMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/frontend/Control.h"
#include "game/frontend/LevelDataGUIRenderer.h"
#include "game/level/Level.h"
#include "game/level/LevelLoader.h"

namespace zdr {

void InGameMenu::Awake() {
    Instance = this;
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
    Disable();
}

void InGameMenu::Enable() {
    engine::Time::timeScale = 0;
    SetEnabled(true);
    if (LevelDataRenderer) LevelDataRenderer->SetEnabled(true);
    Control::SetObjectActive(MenuObject.get(), true);
    OnGameMenuEnter.Raise();
}

void InGameMenu::Disable() {
    engine::Time::timeScale = 1;
    SetEnabled(false);
    if (LevelDataRenderer) LevelDataRenderer->SetEnabled(false);
    Control::SetObjectActive(MenuObject.get(), false);
    OnGameMenuExit.Raise();
}

void InGameMenu::OnDisable() { OnGameMenuExit.Raise(); }

void InGameMenu::Toggle() {
    if (Level::CurrentLevel && Level::CurrentLevel->IsExitConfirmationShown()) return;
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
    OnGameMenuEnter.Clear();
    OnGameMenuExit.Clear();
    Instance.reset();
}

}  // namespace zdr
