#include "game/hud/Mobile_EventListeners.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/characters/IPrankoMenus.h"
#include "game/level/Level.h"
#include "game/level/LevelIntro.h"

namespace zdr {

// A paused program is not in front of the player: pause true means away.
void Mobile_EventListeners::OnApplicationPause(bool pauseStatus) { BM_OnMenuMobileFocus(!pauseStatus); }

void Mobile_EventListeners::OnApplicationFocus(bool hasFocus) { BM_OnMenuMobileFocus(hasFocus); }

void Mobile_EventListeners::OnCallStateChange(const std::string& state) {
    if (state == "1") BM_OnMenuMobileFocus(false);
    else if (state == "0") BM_OnMenuMobileFocus(true);
}

void Mobile_EventListeners::BM_OnMenuMobileFocus(bool IsFocus) {
    engine::AudioListener::SetMuted(!IsFocus);
    if (!Ingame) return;
    if (!IsFocus) {
        // Grumbold must not walk on while nobody watches.
        if (!pausedByUs_ && engine::Time::timeScale > 0) {
            scaleBefore_ = engine::Time::timeScale;
            engine::Time::timeScale = 0;
            pausedByUs_ = true;
        }
        return;
    }
    // Back in a level the in-game menu opens (it keeps the game paused);
    // without one only our own pause is lifted, and a menu opened meanwhile
    // keeps its own.
    const bool ours = pausedByUs_ && engine::Time::timeScale == 0;
    pausedByUs_ = false;
    if (ours) engine::Time::timeScale = scaleBefore_;  // a menu sets its own pause
    if (IPrankoMenus* menus = IPrankoMenus::Current())
        if (!menus->IsInGameMenuOn()) menus->ToggleInGameMenu();
    // The player was away for the rest of the intro: the level starts under the menu.
    if (LevelIntro* intro = Level::IntroAnimation.get()) intro->StopIntroAnimation();
}

void Mobile_EventListeners::OnEnable() {
    focusSubscription_ =
        engine::Application::focusChanged().Subscribe(*this, [this](bool focused) { OnApplicationFocus(focused); });
}

void Mobile_EventListeners::OnDisable() {
    engine::Application::focusChanged().Unsubscribe(focusSubscription_);
    focusSubscription_ = 0;
}

void Mobile_EventListeners::OnDestroy() { OnDisable(); }

void Mobile_EventListeners::Reflect(engine::Reflector& r) {
    r.Field("Ingame", Ingame);
    r.Field("menu", menu);
    r.Field("jc", jc);
}

}  // namespace zdr
