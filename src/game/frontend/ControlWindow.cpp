/*
 * Draws a menu panel and gives the back key its meaning there. LateUpdate decides by MainMenu:
 * with one set, the panel closes to it; without one, the first window asks the quit question or
 * withdraws it. EscapeAux carries that choice from press to press, and ExitConfirmation clears it
 * when the question is answered in its own box. Opening and closing the panel also frees and
 * retakes the pointer around a running dexterity game.
 */
#include "game/core/InputManager.h"
#include "game/frontend/ControlWindow.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/IGameInfo.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "game/frontend/ControlToggle.h"
#include "game/level/ExitQuestion.h"
#include "game/frontend/InGameMenu.h"
#include "game/core/LocalizationManager.h"
#include "game/level/BuildSettings.h"
#include "game/level/Level.h"

namespace zdr {

void ControlWindow::Start() {
    Control::Start();
    // The second edition has no time limit.
    if (BuildSettings::CurrentAppName == AppName::ZDR2)
        for (ControlToggle* t : GetComponentsInChildren<ControlToggle>(true))
            if (t->gameObject().name() == kTimeLimitToggle) t->SetEnabled(false);
}

namespace {
bool DexterityRunning() {
    const IGameInfo* game = IGameInfo::Current();
    return game && game->GetIsDexterityOn();
}
}  // namespace

void ControlWindow::OnEnable() {
    if (DexterityRunning()) engine::Input::SetPointerLocked(false);
}

void ControlWindow::OnDisable() {
    // Under a pause the game itself takes it back once the clock runs.
    if (DexterityRunning() && engine::Time::timeScale > 0 && engine::Application::focused())
        engine::Input::SetPointerLocked(true);
}

void ControlWindow::LoadLocalizationData() {
    Control::LoadLocalizationData();
    // The field holds the text's key until here and the text itself afterwards, so the question
    // must be asked later than this.
    ConfirmString = LocalizationManager::GetString(ConfirmString);
}

void ControlWindow::DrawTexture() {
    const auto& list = UseMobileTextures ? MobileTextures : Textures;
    if (!list.empty()) engine::Gui::DrawTexture(HitRect(), list[0]);
}

void ControlWindow::ForceClose() {
    // The key or tap that closed the panel does not also reach the menu it uncovers.
    ConsumeTap();
    if (ShowLevelData) InGameMenu::ShowLevelData(true);
    SetObjectActive(&gameObject(), false);
    SetObjectActive(MainMenu.get(), true);
    TooltipControl.reset();
}

void ControlWindow::LateUpdate() {
    using engine::Input;
    // The panel itself takes no taps: they belong to the controls on it.
    if (SettingControl) Control::LateUpdate();
    // Escape pressed in the question's box is consumed there, so the same press does not reach the
    // toggle below and ask again.
    if (!CanInput() || TapConsumed()) return;
    const bool back = Input::GetKeyUp(engine::KeyCode::Escape);
    if (MainMenu) {
        if (back || (CloseWithAnyKey && InputManager::GetMouseButtonUp(0))) ForceClose();
        // A window with a main menu stops here, even when FirstWindow is set.
        return;
    }
    if (!FirstWindow || !back) return;
    ExitQuestion* question = Level::CurrentLevel ? Level::CurrentLevel->ExitMessage.get() : nullptr;
    if (!question) return;
    // Flipped only once a question is known to exist, so the flag stays in step with the box: the
    // first press makes it true and asks, the second makes it false and hides.
    EscapeAux = !EscapeAux;
    if (EscapeAux)
        question->ShowQuitGameConfirmation(ConfirmString);
    else
        question->HideConfirm();
}

void ControlWindow::Reflect(engine::Reflector& r) {
    Control::Reflect(r);
    r.Field("MainMenu", MainMenu);
    r.Field("CloseWithAnyKey", CloseWithAnyKey);
    r.Field("FirstWindow", FirstWindow);
    r.Field("ConfirmString", ConfirmString);
    r.Field("ShowLevelData", ShowLevelData);
}

}  // namespace zdr
