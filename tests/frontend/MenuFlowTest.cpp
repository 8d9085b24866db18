/*
 * Plays the menus as a user would, with taps and keys on a headless runtime, and checks which
 * panel, scene and sound follow. The tests share state through Level::CurrentLevel and other
 * statics, which are read again after a scene change instead of being kept. Scene loads are only
 * requested at first: pendingScene names the target, and a later Frame makes the switch. Most
 * steps therefore follow the pattern of act, run frames, then look.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/world/Pawn.h"
#include "game/frontend/GameIntroAnimation.h"
#include "game/frontend/InGameMenu.h"
#include "game/frontend/IntroAnimation.h"
#include "game/level/GameInfo.h"
#include "game/level/Level.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelTransition.h"
#include "MenuWorld.h"

using engine::KeyCode;
using zdr::Level;
using zdr::LevelLoader;

namespace {

class MenuFlow : public frontendtest::MenuWorld {
protected:
    // Looks the loader up on each call, because a scene change brings another Level and a kept
    // reference would point into the old scene. The check is an EXPECT since a function that
    // returns a value cannot use ASSERT.
    LevelLoader& loader() const {
        EXPECT_TRUE(Level::CurrentLevel && Level::CurrentLevel->LevelLoader);
        return *Level::CurrentLevel->LevelLoader;
    }
    // The menu intro waits for a tap; the episode intro for one too.
    void SkipIntro() { Tap(400, 300); }
};

// The whole way a player takes: the menu intro, Play, the first level's
// card, Start, the episode intro, the pause menu, "Back to the menu", yes, and
// back in the level selection.
TEST_F(MenuFlow, FromTheMenuIntoTheFirstLevelAndBack) {
    Start("Entry");
    Seconds(1);
    ASSERT_NE(Level::IntroAnim, nullptr);
    EXPECT_TRUE(DrewTexture("Textures/Menu/Company")) << "the studio screen comes first";
    SkipIntro();
    EXPECT_FALSE(Level::IntroAnim->enabled());
    EXPECT_TRUE(Shown("MainMenu"));

    TapControl("MainMenu/PlayButton");
    EXPECT_TRUE(Shown("LevelSelection"));
    EXPECT_FALSE(Shown("MainMenu"));
    // The panel has only just been shown. Its controls need a frame to start before TapControl can
    // read their rectangles.
    Frame();
    TapControl("LevelSelection/Cards/Card1");  // the lessons' cards come first
    Frame();
    TapControl("LevelSelection/StartButton");  // the scene changes at the end of the release frame
    ASSERT_EQ(sceneName(), "Level01") << "from the menu the first level loads directly";

    // The episode intro holds the clock until it is skipped.
    auto* game = zdr::GameInfo::Instance.get();
    ASSERT_NE(game, nullptr);
    // Thirty frames pass without input, so the two flags below show that the intro does not end by
    // itself in that time.
    Seconds(0.5);
    EXPECT_FALSE(zdr::IntroAnimation::Finished);
    EXPECT_FALSE(game->IntroFinished);
    SkipIntro();
    EXPECT_TRUE(zdr::IntroAnimation::Finished);
    EXPECT_TRUE(game->IntroFinished);
    EXPECT_TRUE(game->GetPranko()->CanStart);

    Key(KeyCode::Escape);  // Pranko opens the pause menu
    ASSERT_TRUE(zdr::InGameMenu::IsOpen());
    Frame();  // its buttons start
    EXPECT_EQ(engine::Time::timeScale, 0);
    TapControl("GameMenu/MenuButton");
    ASSERT_TRUE(Level::CurrentLevel->IsExitConfirmationShown());
    auto* question = Level::CurrentLevel->ExitMessage.get();
    ASSERT_NE(question, nullptr);
    // A tap inside the question but off its buttons must neither answer nor close it.
    Tap(400, 215);  // the box itself answers nothing
    EXPECT_TRUE(Level::CurrentLevel->IsExitConfirmationShown());
    // Positions are fractions of the 800 x 600 screen: 0.655 * 800 = 524 and 0.53 * 600 = 318.
    Tap(0.655f * 800, 0.53f * 600);  // yes
    EXPECT_EQ(engine::Time::timeScale, 1) << "leaving closes the pause";
    ASSERT_EQ(sceneName(), "Transition");
    EXPECT_EQ(zdr::LevelTransition::NextLevelName, "Entry");
    // Thirty frames are half a second, well above the tenth of a second that the transition waits.
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Entry"; }, 30));
    Frame(2);
    EXPECT_TRUE(Level::IntroAnim && !Level::IntroAnim->enabled()) << "the menu intro shows once a run";
    EXPECT_TRUE(Shown("LevelSelection")) << "back from a level the selection opens";
    EXPECT_FALSE(Shown("MainMenu"));
}

TEST_F(MenuFlow, LoadsGoDirectlyFromTheMenuAndThroughTheTransitionFromALevel) {
    struct Case {
        const char* from;
        const char* target;
        bool transitioning;
        const char* next;  // the scene after this frame
    };
    const Case cases[] = {
        {"Entry", "SampleHouse", false, "SampleHouse"},
        {"SampleHouse", "Entry", true, "Transition"},
        {"SampleHouse", "Demo", true, "Transition"},
        {"SampleHouse", "SampleHouse", false, "SampleHouse"},  // a restart reloads at once
        {"Transition", "Entry", false, "Entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.target);
        // Start builds a new backend and runtime for each case, so no pending load carries over
        // from the case before.
        Start(c.from);
        Frame();
        loader().LoadLevel(c.target);
        EXPECT_EQ(loader().IsTransitioning, c.transitioning);
        EXPECT_EQ(loader().getLoadingProgress(), 0);
        // Read before the next Frame, while the load is still only requested; sceneName changes in
        // the Frame below.
        EXPECT_EQ(runtime_->pendingScene(), c.next);
        // A direct load must leave the name empty, even when the case before it went through the
        // transition and had set one, as "Demo" does ahead of the restart case.
        EXPECT_EQ(zdr::LevelTransition::NextLevelName, c.transitioning ? c.target : "");
        Frame();
        EXPECT_EQ(sceneName(), c.next);
    }
}

TEST_F(MenuFlow, TheTransitionSceneWaitsATenthOfASecondThenLoadsTheTarget) {
    Start("SampleHouse");
    Frame();
    loader().LoadLevel("Entry");
    Frame();
    ASSERT_EQ(sceneName(), "Transition");
    // 5/60 s is about 0.083 s, just short of the wait. The RunUntil below allows four more frames,
    // up to 9/60 = 0.15 s, so the load must come soon after the tenth of a second.
    Frame(5);  // 5/60 s
    EXPECT_EQ(sceneName(), "Transition");
    EXPECT_TRUE(DrewTexture("Textures/Menu/Loading"));
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Entry"; }, 4));
}

TEST_F(MenuFlow, ABadSceneNameLeavesTheMenuWorking) {
    Start("Entry");
    SkipIntro();
    {
        engine::LogCapture log;
        loader().LoadLevel("");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "can't load null level"));
        // A refused load must not leave this flag set, or the loader would still count as busy.
        // The settings tap at the end shows that the menu goes on working.
        EXPECT_FALSE(loader().IsLoadingLevel);
        loader().LoadLevel("NoSuchLevel");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"NoSuchLevel\" is not in the content folders"));
        EXPECT_FALSE(loader().IsLoadingLevel);
        EXPECT_EQ(runtime_->pendingScene(), "");
    }
    TapControl("MainMenu/SettingsButton");
    EXPECT_TRUE(Shown("Settings")) << "the controls still take taps";
}

TEST_F(MenuFlow, TheBlockingLoadShowsTheLoadingPictureInTheFrameItIsAsked) {
    Start("Entry");
    SkipIntro();
    loader().LoadLevelBlocking("Entry");
    EXPECT_TRUE(loader().IsLoadingLevel);
    // Entry loads itself here, so the scene's name is the same before and after; the pending scene
    // is what shows that a load was asked for.
    EXPECT_EQ(runtime_->pendingScene(), "Entry");
    Frame();
    EXPECT_TRUE(DrewTexture("Textures/Menu/Loading")) << "drawn in the frame of the load";
    EXPECT_EQ(sceneName(), "Entry");
    Frame();

    // The reload has replaced the scene, so the loader is fetched anew. Without its picture the
    // load must warn and still go ahead.
    Level::CurrentLevel->LevelLoader->LoadingTexture.reset();
    engine::LogCapture log;
    Level::CurrentLevel->LevelLoader->LoadLevelBlocking("Entry");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Loading Texture is null!"));
    EXPECT_EQ(runtime_->pendingScene(), "Entry") << "the load goes on";
}

TEST(LevelLoaderCaption, GrowsWithTheScreen) {
    struct Case {
        int w, h, size;
    };
    for (const Case c : {Case{1024, 768, 23}, Case{2048, 1536, 43}, Case{800, 600, 18}}) {
        engine::Screen::width = c.w;
        engine::Screen::height = c.h;
        // Less the added 3, the sizes are 20, 40 and 15: twice the base size doubles 20, and
        // 800/1024 * 20 = 15.625 is cut to 15.
        EXPECT_EQ(static_cast<int>(LevelLoader::CaptionFontSize(1024, 768)) + 3, c.size) << c.w << "x" << c.h;
    }
    // The screen size is static and this test has no fixture to restore it, so it is put back by
    // hand for the tests that follow.
    engine::Screen::width = 800;
    engine::Screen::height = 600;
}

}  // namespace

namespace {

class MenuBackKey : public frontendtest::MenuWorld {};

// Escape acts on the topmost thing: an open panel closes first, and only the bare main menu brings
// up the quit question.
TEST_F(MenuBackKey, ClosesAPanelThenAsksWhetherToQuit) {
    Start("Entry");
    Tap(400, 300);
    TapControl("MainMenu/CreditsButton");
    ASSERT_TRUE(Shown("Credits"));
    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown("Credits"));
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_FALSE(Level::CurrentLevel->IsExitConfirmationShown()) << "one press closes one thing";
    TapControl("MainMenu/CreditsButton");
    EXPECT_TRUE(Shown("Credits")) << "opened again, the roll is not closed by the tap that opened it";
    // Lets the reopened roll run a frame, so that the next tap counts as a new one.
    Frame();
    Tap(400, 300);
    EXPECT_FALSE(Shown("Credits")) << "any tap closes the roll";

    Key(KeyCode::Escape);
    ASSERT_TRUE(Level::CurrentLevel->IsExitConfirmationShown());
    // Escape on the open question means no: it closes and nothing quits. The third press has to
    // ask again before yes can be tapped.
    Key(KeyCode::Escape);
    EXPECT_FALSE(Level::CurrentLevel->IsExitConfirmationShown());
    EXPECT_FALSE(runtime_->quitRequested());
    Key(KeyCode::Escape);
    ASSERT_TRUE(Level::CurrentLevel->IsExitConfirmationShown());
    Tap(0.655f * 800, 0.53f * 600);
    EXPECT_TRUE(runtime_->quitRequested()) << "yes quits";
}

}  // namespace

namespace {

// The menu's buttons click through the scene's music player once the menu
// intro is gone, and only with sound on; the menu plays its own music.
TEST_F(MenuFlow, MenuButtonsClickWithSoundOnAndTheMenuHasItsMusic) {
    Start("Entry");
    Frame();
    auto* click = Find("Level/Music/Click")->GetComponent<engine::AudioSource>();
    ASSERT_NE(click, nullptr);
    // Checked before the intro is skipped, so the music must already play behind it.
    EXPECT_TRUE(Find("Level/Music/LevelMusic")->GetComponent<engine::AudioSource>()->isPlaying());
    SkipIntro();
    EXPECT_FALSE(click->isPlaying()) << "the tap on the intro is no button press";
    TapControl("MainMenu/SettingsButton");
    EXPECT_TRUE(click->isPlaying());
    // Stopped by hand so that a click still sounding from the first tap cannot be mistaken for one
    // from the second.
    click->Stop();
    Level::AudioEnabled = false;
    TapControl("Settings/FlagEnglish");
    EXPECT_FALSE(click->isPlaying()) << "sound is off";
}

}  // namespace
