/*
 * Checks what happens to a level when the player goes away and comes back: the sound is muted and
 * game time stops, and on return the in-game menu opens and the intro is ended. The events come
 * through Application::SetFocused or straight from the listener's handlers, and the results are
 * read from the global mute flag and time scale. A small menu and a small intro record what is
 * asked of them. The final test covers InputManager's clearing of input.
 */
#include "HudWorld.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "game/core/InputManager.h"
#include "game/characters/IPrankoMenus.h"
#include "game/hud/Mobile_EventListeners.h"
#include "game/level/Level.h"
#include "game/level/LevelIntro.h"

namespace {

using engine::Application;
using engine::AudioListener;
using engine::Time;
using zdr::InputManager;

class FocusAndInputTest : public hudtest::HudWorld {
protected:
    zdr::Mobile_EventListeners* listeners = nullptr;
    void SetUp() override {
        HudWorld::SetUp();
        listeners = scene->CreateObject("Listeners").AddComponent<zdr::Mobile_EventListeners>();
        // With Ingame set the listener stops game time as well as the sound; without it, it mutes
        // and leaves the time scale alone.
        listeners->Ingame = true;
        AudioListener::SetMuted(false);
    }
    void TearDown() override {
        // The mute flag is global, so it is cleared on both sides of a test to keep one result out
        // of the next.
        AudioListener::SetMuted(false);
        HudWorld::TearDown();
    }
};

TEST_F(FocusAndInputTest, LosingTheWindowPausesAndMutesTheLevel) {
    Frames(2);
    Application::SetFocused(false);
    EXPECT_TRUE(AudioListener::muted());
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
    const double t = Time::time;
    // Frames still run without the focus, but game time must not advance in them.
    Frames(5);
    EXPECT_DOUBLE_EQ(Time::time, t);
    Application::SetFocused(true);
    EXPECT_FALSE(AudioListener::muted());
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
}

TEST_F(FocusAndInputTest, PauseAndCallStatesMeanAwayTheRightWayRound) {
    Frames(1);
    struct Case {
        std::function<void()> event;
        bool muted;
    } cases[] = {
        {[&] { listeners->OnApplicationPause(true); }, true},
        {[&] { listeners->OnApplicationPause(false); }, false},
        {[&] { listeners->OnCallStateChange("1"); }, true},
        {[&] { listeners->OnCallStateChange("ringing"); }, true},  // ignored
        {[&] { listeners->OnCallStateChange("0"); }, false},
        {[&] { listeners->OnApplicationFocus(false); }, true},
        {[&] { listeners->OnApplicationFocus(true); }, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        c.event();
        EXPECT_EQ(AudioListener::muted(), c.muted) << "event " << i;
        EXPECT_FLOAT_EQ(Time::timeScale, c.muted ? 0.f : 1.f) << "event " << i;
        ++i;
    }
}

TEST_F(FocusAndInputTest, APauseOfTheMenuOutlivesTheFocusReturn) {
    Frames(1);
    Time::timeScale = 0;  // the in-game menu is open
    Application::SetFocused(false);
    Application::SetFocused(true);
    // The scale was already 0 before the focus went, so the return has to keep that value and not
    // set 1.
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
    listeners->Ingame = false;  // the menu scene only mutes
    Time::timeScale = 1;
    listeners->OnApplicationFocus(false);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(AudioListener::muted());
}

// The in-game menu as the listener reaches it.
class Menu : public engine::Component, public zdr::IPrankoMenus {
public:
    bool open = false;
    void ToggleInGameMenu() override {
        // This flips the state, so a listener that toggled without asking IsInGameMenuOn first
        // would close an open menu. The second round of the test below would show that.
        open = !open;
        Time::timeScale = open ? 0.f : 1.f;
    }
    bool IsInGameMenuOn() const override { return open; }
    void ShowExitConfirmation(const std::string&, std::function<void(bool)>) override {}
    float ExitQuestionCloseTime() const override { return -1000; }
};

TEST_F(FocusAndInputTest, BackInALevelTheInGameMenuIsOpen) {
    Menu* menu = scene->CreateObject("Menu").AddComponent<Menu>();
    zdr::IPrankoMenus::SetCurrent(menu);
    Frames(1);
    Application::SetFocused(false);
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
    Application::SetFocused(true);
    EXPECT_TRUE(menu->open);
    EXPECT_FLOAT_EQ(Time::timeScale, 0) << "the menu keeps the game paused";
    EXPECT_FALSE(AudioListener::muted());
    // Already open: it stays open.
    Application::SetFocused(false);
    Application::SetFocused(true);
    EXPECT_TRUE(menu->open);
}

// The level's episode intro as the listener reaches it.
class Intro : public zdr::LevelIntro {
public:
    int stops = 0;
    void StartAnimation() override {}
    // Counted instead of flagged, so that a second, unwanted stop would show.
    void StopIntroAnimation() override { ++stops; }
};

TEST_F(FocusAndInputTest, BackInALevelItsIntroIsOverAndOnlyThen) {
    Intro* intro = scene->CreateObject("Intro").AddComponent<Intro>();
    zdr::Level::IntroAnimation = intro;
    Frames(1);
    Application::SetFocused(false);
    EXPECT_EQ(intro->stops, 0) << "going away leaves it running";
    Application::SetFocused(true);
    EXPECT_EQ(intro->stops, 1);
    listeners->Ingame = false;  // the menu scene's intros are not a level's
    Application::SetFocused(false);
    Application::SetFocused(true);
    EXPECT_EQ(intro->stops, 1);
    // The pointer is static and would outlive this test's scene, which owns the intro.
    zdr::Level::IntroAnimation.reset();
}

TEST_F(FocusAndInputTest, ClearedInputIgnoresThisFrameAndTheNext) {
    // Press and release in alternate frames; clear in the second release frame.
    int frame = 0;
    input = [&] {
        // Even frames press and odd ones release. The release in frame 3 is seen and then cleared,
        // the press in frame 4 is ignored, and the release in frame 5 counts again.
        engine::Input::InjectMouseButton(0, frame % 2 == 0, {10, 10});
    };
    Begin();
    // The frames are run one at a time because the checks must fall between them; the input hook
    // reads `frame` by reference, so both agree on the number.
    for (frame = 0; frame < 8; ++frame) {
        runtime->Frame();
        if (frame == 3) {
            EXPECT_TRUE(InputManager::GetMouseButtonUp(0));
            InputManager::ClearInput();
            EXPECT_FALSE(InputManager::GetMouseButtonUp(0));  // the rest of this frame
        }
        if (frame == 4) {
            EXPECT_FALSE(InputManager::GetMouseButtonDown(0));  // all of the next frame
        }
        if (frame == 5) {
            EXPECT_TRUE(InputManager::GetMouseButtonUp(0));  // and answers again after it
        }
    }
}

}  // namespace
