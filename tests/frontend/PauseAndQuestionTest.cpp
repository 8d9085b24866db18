#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/characters/Pranko.h"
#include "engine/input/Input.h"
#include "game/frontend/ControlWindow.h"
#include "game/frontend/ExitConfirmation.h"
#include "game/frontend/InGameMenu.h"
#include "game/level/GameInfo.h"
#include "game/level/Level.h"
#include "MenuWorld.h"

using engine::KeyCode;
using zdr::ExitConfirmation;
using zdr::InGameMenu;
using zdr::Level;

namespace {

// The one-room level with its intro skipped: Pranko, the referee's clock,
// the pause menu and the question.
class PauseAndQuestion : public frontendtest::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        Start("SampleHouse");
        Frame();
        // This tap has to come before the lookups, because the assertion on IntroFinished below
        // relies on the intro having been skipped by it.
        Tap(400, 300);
        game = zdr::GameInfo::Instance.get();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->IntroFinished);
        question = dynamic_cast<ExitConfirmation*>(Level::CurrentLevel->ExitMessage.get());
        ASSERT_NE(question, nullptr);
    }
    void OpenMenu() {
        Key(KeyCode::Escape);
        ASSERT_TRUE(InGameMenu::IsOpen());
        // One more frame goes by before a test taps the menu, since TapControl needs controls that
        // have already started.
        Frame();
    }
    // Yes and No sit in the question box at these screen points.
    void TapYes() { Tap(0.655f * 800, 0.53f * 600); }
    // On the 800 by 600 screen this is (276, 318), and Yes is at (524, 318). The single button of
    // an OK-only box answers at this same point.
    void TapNo() { Tap(0.345f * 800, 0.53f * 600); }

    zdr::GameInfo* game = nullptr;
    ExitConfirmation* question = nullptr;
};

TEST_F(PauseAndQuestion, ThePauseMenuStopsTheClockAndDelayedCallsUntilItCloses) {
    Seconds(1);
    const float running = game->TimeSeconds;
    EXPECT_GT(running, 0.9f);
    int fired = 0;
    // The call is due after half a second of game time. The two paused seconds below would be
    // ample if it ran on real time, and the second after closing is enough to fire it exactly
    // once.
    game->Invoke("probe", 0.5, [&] { ++fired; });

    OpenMenu();
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(Shown("GameMenu/ResumeButton"));
    const float paused = game->TimeSeconds;
    Seconds(2);
    EXPECT_EQ(game->TimeSeconds, paused) << "the level clock stands still";
    EXPECT_EQ(fired, 0) << "game-time calls wait";

    TapControl("GameMenu/ResumeButton");
    EXPECT_FALSE(InGameMenu::IsOpen());
    EXPECT_FALSE(Shown("GameMenu/ResumeButton"));
    EXPECT_EQ(engine::Time::timeScale, 1);
    Seconds(1);
    EXPECT_GT(game->TimeSeconds, paused + 0.9f);
    EXPECT_EQ(fired, 1);
}

TEST_F(PauseAndQuestion, TheBackKeyTogglesThePauseButNotPastAnOpenQuestion) {
    OpenMenu();
    TapControl("GameMenu/RestartButton");
    ASSERT_TRUE(question->IsShown());
    // Calling Toggle directly stands for the menu button. Escape would not do here, because under
    // an open question that key answers the question instead.
    InGameMenu::Instance->Toggle();
    EXPECT_TRUE(InGameMenu::IsOpen()) << "the menu button does nothing under a question";
    Key(KeyCode::Escape);
    EXPECT_FALSE(question->IsShown()) << "the back key answers no";
    EXPECT_TRUE(InGameMenu::IsOpen()) << "and closes nothing else";
    EXPECT_EQ(engine::Time::timeScale, 0) << "the pause is still open";
    EXPECT_EQ(sceneName(), "SampleHouse");
    Key(KeyCode::Escape);
    EXPECT_FALSE(InGameMenu::IsOpen());
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(PauseAndQuestion, TheQuestionAnswersYesAndNoOnlyFromItsButtons) {
    OpenMenu();
    TapControl("GameMenu/RestartButton");
    ASSERT_TRUE(question->IsShown());
    EXPECT_EQ(engine::Time::timeScale, 0);

    TapControl("GameMenu/ResumeButton");  // behind the box's buttons: nothing acts
    EXPECT_TRUE(question->IsShown());
    EXPECT_TRUE(InGameMenu::IsOpen());

    TapNo();
    EXPECT_FALSE(question->IsShown());
    EXPECT_TRUE(InGameMenu::IsOpen());
    EXPECT_EQ(sceneName(), "SampleHouse");

    Frame();
    TapControl("GameMenu/RestartButton");
    TapYes();  // the running level again, directly
    EXPECT_EQ(sceneName(), "SampleHouse");
    Frame();
    // The scene has the same name before and after a reload, so only a different GameInfo object
    // proves that Yes loaded the level again. From here on `game` is good for comparing addresses
    // only.
    EXPECT_NE(zdr::GameInfo::Instance.get(), game) << "a new level";
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(PauseAndQuestion, AnswersReachTheAsker) {
    struct Case {
        const char* name;
        bool okOnly;
        bool tapYes;  // else No (the OK button of an OK-only box)
        bool escape;
        int answer;   // -1 none, 0 no, 1 yes
    };
    const Case cases[] = {
        {"yes", false, true, false, 1},
        {"no", false, false, false, 0},
        {"back key", false, false, true, 0},
        {"ok-only box: its one button", true, false, false, 0},
        {"ok-only box: no yes button", true, true, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // -1 survives only if the callback never runs, which tells "no answer" apart from "no".
        int answer = -1;
        // The callback writes to a local of this loop pass, so the box must be closed before the
        // pass ends. The comma expression stores the answer and then returns true.
        question->ShowExitConfirmation(
            "?", [&](bool accept) { return (answer = accept ? 1 : 0), true; }, c.okOnly);
        Frame();
        if (c.escape)
            Key(KeyCode::Escape);
        else if (c.tapYes)
            TapYes();
        else
            TapNo();
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(question->IsShown(), c.answer == -1);
        // In the last case the tap at the Yes point hits no button and the box stays up, so it is
        // hidden by hand.
        if (question->IsShown()) question->HideConfirm();
        EXPECT_EQ(engine::Time::timeScale, 1);
    }
}

// A tap on the house just after the question closed still belongs to the
// question (a second finger, a bounce): Pranko does not take it. A tap a
// moment later is his again.
TEST_F(PauseAndQuestion, ATapRightAfterTheQuestionClosedIsNotPrankos) {
    auto* pranko = dynamic_cast<zdr::Pranko*>(game->GetPranko());
    ASSERT_NE(pranko, nullptr);
    const struct {
        double after;  // seconds between the close and the next tap's press
        bool taken;
    } cases[] = {{0, false}, {0.05, false}, {0.2, true}};
    for (const auto& c : cases) {
        question->ShowExitConfirmation("?", [](bool) { return true; }, false);
        Frame();
        TapNo();
        ASSERT_FALSE(question->IsShown());
        Seconds(c.after);
        pranko->LastInputTime = -1;
        Tap(200, 450);  // the house
        EXPECT_EQ(pranko->LastInputTime >= 0, c.taken) << c.after << " s after the close";
        Seconds(1);
    }
}

// A frozen, locked Pranko goes on when the question closes only while the
// game runs, outside a dexterity game and after his entrance.
TEST_F(PauseAndQuestion, ClosingTheQuestionLetsPrankoGoOn) {
    auto* pranko = dynamic_cast<zdr::Pranko*>(game->GetPranko());
    ASSERT_NE(pranko, nullptr);
    struct Case {
        const char* what;
        bool ending, ended, dexterity, entranceDone;
        bool goesOn;
    };
    const Case cases[] = {
        {"the game runs", false, false, false, true, true},
        {"the game is ending", true, false, false, true, false},
        {"the game has ended", false, true, false, true, false},
        {"a dexterity game", false, false, true, true, false},
        {"during his entrance", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->GameEnding = c.ending;
        game->GameEnded = c.ended;
        game->IsDexterityOn = c.dexterity;
        pranko->FinishedEntrance = c.entranceDone;
        // He is frozen and locked anew in each row, because closing the question in the first row
        // releases him. All four flags are rewritten as well, so no row depends on the one before.
        pranko->Freeze();
        pranko->LockInput();
        question->ShowExitConfirmation("?", [](bool) { return true; }, false);
        Frame();
        TapNo();
        EXPECT_FALSE(question->IsShown());
        EXPECT_EQ(pranko->Frozen, !c.goesOn);
        EXPECT_EQ(pranko->InputLocked, !c.goesOn);
    }
}

}  // namespace

// A menu panel shown over a running skill game frees the held pointer and
// takes it back as it closes; outside a game it leaves the pointer alone.
TEST_F(PauseAndQuestion, APanelOverASkillGameFreesThePointerAndTakesItBack) {
    engine::GameObject& panel = scene().CreateObject("Panel");
    panel.SetActive(false);
    panel.AddComponent<zdr::ControlWindow>();
    game->SetIsDexterityOn(true);
    engine::Input::SetPointerLocked(true);
    panel.SetActive(true);
    EXPECT_FALSE(engine::Input::pointerLocked());
    panel.SetActive(false);
    EXPECT_TRUE(engine::Input::pointerLocked());

    game->SetIsDexterityOn(false);
    engine::Input::SetPointerLocked(false);
    panel.SetActive(true);
    panel.SetActive(false);
    EXPECT_FALSE(engine::Input::pointerLocked());
}
