/*
 * Plays the company and game logos, the menu intro and the credits roll without a window, and
 * checks their timing and end states. The intro tests load whole scenes, advance simulated time,
 * tap the screen and read the state through static pointers and flags that outlive a scene. The
 * credits tests go from XML text to lines, from lines to laid-out entries, and from there to a
 * roll stepped frame by frame. The slide and canvas arithmetic is tested directly, with no scene
 * at all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Camera.h"
#include "game/hud/CameraMover.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/resources/Resources.h"
#include "game/world/Pawn.h"
#include "game/characters/Pranko.h"
#include "game/frontend/ControlWindow.h"
#include "game/frontend/Credits.h"
#include "game/frontend/CreditsDocument.h"
#include "game/frontend/GameIntroAnimation.h"
#include "game/frontend/IntroAnimation.h"
#include "game/frontend/SocialButtons.h"
#include "game/level/GameInfo.h"
#include "MenuWorld.h"

using zdr::Credits;
using zdr::IntroAnimation;

namespace {

TEST(IntroSlides, StopExactlyAtTheirMark) {
    struct Case {
        float x, step, mark, after;
        bool increment;
    };
    // A step that would cross the mark lands on it: 90 + 30 stops at 100, and 220 - 50 stops at
    // 200. A rectangle already past the mark is left where it is (150 stays 150), not pulled back.
    const Case cases[] = {
        {0, 30, 100, 30, true},   {90, 30, 100, 100, true}, {100, 30, 100, 100, true}, {150, 30, 100, 150, true},
        {300, 50, 200, 250, false}, {220, 50, 200, 200, false}, {150, 50, 200, 150, false},
    };
    for (const Case& c : cases) {
        engine::Rect r{c.x, 0, 10, 10};
        if (c.increment)
            IntroAnimation::IncrementWithCap(r, c.step, c.mark);
        else
            IntroAnimation::DecrementWithCap(r, c.step, c.mark);
        EXPECT_EQ(r.x, c.after) << c.x << (c.increment ? " + " : " - ") << c.step;
    }
}

TEST(LinkRow, CanvasFollowsTheScreen) {
    const auto wide = zdr::SocialButtons::CanvasFor(1280, 720);
    // The canvas is the screen divided by the scale: 720 / 648 is 1.111, and 1280 / 1.111 gives
    // the width of 1152. The small screen gets a canvas larger than itself, 760 by 700, so its
    // scale drops below 1 (640 / 760 is about 0.84).
    EXPECT_FLOAT_EQ(wide.scaleX, 720.0f / 648);
    EXPECT_FLOAT_EQ(wide.width, 1152);
    EXPECT_FLOAT_EQ(wide.height, 648);
    const auto small = zdr::SocialButtons::CanvasFor(640, 480);
    EXPECT_FLOAT_EQ(small.width, 760);
    EXPECT_FLOAT_EQ(small.height, 700);
    EXPECT_FLOAT_EQ(small.scaleX, 640.0f / 760);
}

class Intros : public frontendtest::MenuWorld {};

// On any screen the logo has slid in by the time the intro holds it still.
TEST_F(Intros, TheLogoReachesItsPlaceOnALargeScreenToo) {
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        Start("SampleHouse", w, h);
        Frame();
        auto* intro = dynamic_cast<IntroAnimation*>(zdr::Level::IntroAnimation.get());
        ASSERT_NE(intro, nullptr);
        // Waits for the company logo's still time and the slide that follows, with 0.1 s to spare
        // so that rounding over many frames cannot leave the intro one state short. A slide of
        // fixed pixel speed could still be on its way at 1920.
        Seconds(intro->CompanyStaticTime + intro->CompanyOutGameInTime + 0.1);
        ASSERT_EQ(intro->State, static_cast<int>(zdr::IntroAnimationState::Game)) << w;
        EXPECT_FLOAT_EQ(intro->GameRect.x, intro->GameInMax) << w << "x" << h;
    }
}

TEST_F(Intros, TheEpisodeIntroRunsItsStatesAndASkipStartsTheGameOnce) {
    Start("SampleHouse");
    Frame();
    auto* intro = dynamic_cast<IntroAnimation*>(zdr::Level::IntroAnimation.get());
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->State, static_cast<int>(zdr::IntroAnimationState::Company));
    EXPECT_EQ(intro->Episode, "") << "a showroom past the records has no title of its own";
    // Just past the company logo's part, so the state has moved on while the game is still held
    // back.
    Seconds(2.1);
    EXPECT_EQ(intro->State, static_cast<int>(zdr::IntroAnimationState::Game));
    auto* game = zdr::GameInfo::Instance.get();
    EXPECT_FALSE(game->IntroFinished);
    EXPECT_FALSE(game->GetPranko()->CanStart);
    Tap(10, 10);
    EXPECT_TRUE(IntroAnimation::Finished);
    EXPECT_TRUE(game->IntroFinished);
    EXPECT_TRUE(game->GetPranko()->CanStart);
    EXPECT_FALSE(intro->enabled());
    EXPECT_EQ(intro->State, static_cast<int>(zdr::IntroAnimationState::None));
    // Cleared by hand so that a second start would show: if stopping again repeated its work, this
    // would turn true.
    game->GetPranko()->CanStart = false;
    intro->StopIntroAnimation();
    EXPECT_FALSE(game->GetPranko()->CanStart) << "a second skip does nothing";
}

// The trick house with the one-room level's loader, intro and pause menu
// and a music player: behind the logos the view shows Grumbold; the skip
// glides it to Pranko and his entrance has its music.
TEST_F(Intros, TheHolidayPrankoWavesBeforeHisInputOpens) {
    Start("SampleHouse");
    Frame();
    auto* pranko = dynamic_cast<zdr::Pranko*>(zdr::GameInfo::Instance->GetPranko());
    ASSERT_NE(pranko, nullptr);
    pranko->ZDR2Path = true;
    // Input is opened first, so the lock seen at the end can only come from his entrance after the
    // skip.
    pranko->UnlockInput();
    Tap(10, 10);
    EXPECT_TRUE(pranko->CanStart);
    EXPECT_TRUE(pranko->InputLocked);
}

TEST_F(Intros, UnskippedTheEpisodeIntroEndsByItself) {
    Start("SampleHouse");
    // No tap at all: the whole sequence has to fit in 7.5 s and then start the game as a skip
    // does.
    Seconds(7.5);
    EXPECT_TRUE(IntroAnimation::Finished);
    EXPECT_TRUE(zdr::GameInfo::Instance->IntroFinished);
}

TEST_F(Intros, TheMenuIntroWaitsForATapAndShowsOncePerRun) {
    Start("Entry");
    // Long enough for the logos to pass. Unlike the episode intro, this one then stays in its last
    // state until it is tapped.
    Seconds(6);
    auto* intro = zdr::Level::IntroAnim.get();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->State, static_cast<int>(zdr::GameIntroAnimationState::Start)) << "the prompt stays";
    EXPECT_TRUE(DrewTexture("Textures/Menu/Logo"));
    Tap(400, 300);
    EXPECT_TRUE(zdr::GameIntroAnimation::Finished);
    EXPECT_FALSE(Shown("Settings")) << "the tap that ends the intro presses nothing";
    // The loaded scene brings a new intro object, but Finished is static and still true, so the
    // new one disables itself and draws no company logo.
    runtime_->LoadSceneNow("Entry");
    Frame();
    EXPECT_FALSE(zdr::Level::IntroAnim->enabled());
    EXPECT_FALSE(DrewTexture("Textures/Menu/Company"));
}

class CreditsRoll : public frontendtest::FrontendFixture {
protected:
    // Builds a roll in a scene that is not yet activated, so a test can load data or set files
    // before any start runs. The fixture's scene_ owns the objects; the returned reference and
    // credits_ are valid only as long as it holds this scene.
    Credits& Make() {
        auto scene = std::make_unique<engine::Scene>("T");
        auto& go = scene->CreateObject("Credits");
        go.AddComponent<zdr::ControlWindow>();
        auto* c = go.AddComponent<Credits>();
        c->Styles = {{"heading", {}}, {"name", {}}, {"logo", {}}};
        c->Styles[0].style.margin.top = 30;
        credits_ = c;
        scene_ = std::move(scene);
        return *c;
    }
    Credits* credits_ = nullptr;
};

// Expects string keys to be replaced by their texts, also when nested in a group. The pause takes
// no entry and adds no space: Beta still sits 50 below Alpha.
TEST_F(CreditsRoll, LaysOutImagesAndStringsSkippingTheRest) {
    Credits& c = Make();
    ASSERT_TRUE(c.LoadNames(R"(<names><string name="A" text="Alpha"/><group><string name="B" text="Beta"/></group></names>)",
                            "names.xml"));
    ASSERT_TRUE(c.LoadEntries(R"(<credits>
        <string format="heading" text="A"/>
        <pause/>
        <string format="name" text="B"/>
        <string format="name" text="A"/>
        <string format="name" text="B"/>
      </credits>)",
                              "entries.xml"));
    ASSERT_EQ(c.Entries.size(), 4u) << "one slot per image or string";
    const float h = 600;
    EXPECT_EQ(c.Entries[0].Text, "Alpha");
    EXPECT_EQ(c.Entries[1].Text, "Beta");
    EXPECT_FLOAT_EQ(c.Entries[0].Rect.y, h / 600 * 30) << "the heading's top margin";
    EXPECT_FLOAT_EQ(c.Entries[1].Rect.y, c.Entries[0].Rect.y + 50);
    EXPECT_FLOAT_EQ(c.Entries[2].Rect.y, c.Entries[1].Rect.y + 50);
    // The gap hangs on how many elements follow a line. After the third string only one is left,
    // so 420 is added instead of the usual 50, which leaves the last line to scroll in alone.
    EXPECT_FLOAT_EQ(c.Entries[3].Rect.y, c.Entries[2].Rect.y + 420) << "the next-to-last line is followed by the long gap";
    // The offset is four fifths of the height cut to whole pixels: 480 for 600.
    EXPECT_FLOAT_EQ(c.Entries[0].TextOffset, static_cast<float>(static_cast<int>(600 * 0.8f)));
    EXPECT_EQ(c.EntriesOriginalY.size(), 4u);
}

// The reader alone: lines in document order at any depth, each knowing how
// many elements follow it (the long gap hangs on that), other elements skipped.
TEST(CreditsDocument, ReadsLinesAndNamesWithoutARoll) {
    std::vector<zdr::CreditsDocument::Line> lines;
    ASSERT_TRUE(zdr::CreditsDocument::ReadLines(R"(<credits>
        <image format="logo" file="Menu/Logo"/>
        <group><string format="name" text="A"/></group>
        <string text="B"/>
        <pause/>
      </credits>)",
                                                "entries.xml", lines));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].kind, "image");
    EXPECT_EQ(lines[0].value, "Menu/Logo");
    EXPECT_EQ(lines[1].format, "name");
    EXPECT_EQ(lines[1].value, "A");
    EXPECT_EQ(lines[2].format, "") << "a missing attribute reads as empty";
    // Counts every later element, nested or not and whether or not it yields a line. After the
    // image come the group, the string inside it, the string "B" and the pause: 4. After "B" only
    // the pause is left: 1.
    EXPECT_EQ(lines[0].elementsAfter, 4);
    EXPECT_EQ(lines[1].elementsAfter, 2);
    EXPECT_EQ(lines[2].elementsAfter, 1);

    std::map<std::string, std::string> names;
    ASSERT_TRUE(zdr::CreditsDocument::ReadNames(R"(<n><string name="A" text="one"/><string name="A" text="two"/></n>)",
                                                "names.xml", names));
    EXPECT_EQ(names.at("A"), "one") << "the first text of a repeated key holds";
    engine::LogCapture log;
    EXPECT_FALSE(zdr::CreditsDocument::ReadNames("<n><string", "names.xml", names));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names.xml: credits: not readable as XML"));
}

TEST_F(CreditsRoll, AMissingOrBrokenFileGivesAnEmptyRollThatClosesItsPanel) {
    Credits& c = Make();
    engine::LogCapture log;
    // No files were assigned. The load still counts as done, so an empty roll is not mistaken for
    // one waiting for its data.
    c.LoadData();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NamesFile is missing; the roll stays empty"));
    EXPECT_TRUE(c.Entries.empty());
    EXPECT_TRUE(c.DataLoaded);

    EXPECT_FALSE(c.LoadEntries("<credits><string format=", "entries.xml"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "entries.xml: credits: not readable as XML"));

    // An unknown style is not a failed load: the file is readable, so the result is true, and only
    // the line that names the style is dropped.
    EXPECT_TRUE(c.LoadEntries(R"(<credits><string format="nope" text="A"/></credits>)", "entries.xml"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names the style \"nope\""));
    EXPECT_TRUE(c.Entries.empty());
}

TEST_F(CreditsRoll, TheShippedRollScrollsAndClosesAfterItsLastLine) {
    Credits& c = Make();
    c.NamesFile = engine::Resources::LoadText("Credits/Names");
    c.EntriesFile = engine::Resources::LoadText("Credits/Entries");
    engine::LogCapture log;
    auto& go = c.gameObject();
    // Activation and starts are run by hand, as no runtime drives this scene; the entries are laid
    // out during them.
    scene_->Activate();
    scene_->RunStarts();
    ASSERT_FALSE(c.Entries.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(c.Entries.front().Type, Credits::EntryType::Image);
    const float lastY = c.Entries.back().Rect.y;
    // Frames of 1/60 s: the roll waits 1.5 s, then climbs 100 pixels a second.
    engine::Time::deltaTime = 1.0f / 60;
    engine::GuiEvent::current().type = engine::EventType::Repaint;  // the roll moves as it is drawn
    int frames = 0;
    // The cap of 120 s keeps a roll that never closes from hanging the test; the check on
    // activeSelf after the loop then fails.
    while (go.activeSelf() && frames < 60 * 120) {
        c.Update();
        c.OnGUI();
        ++frames;
    }
    // The current event is shared state, so it is set back from Repaint for whatever runs next.
    engine::GuiEvent::current().type = engine::EventType::Layout;
    EXPECT_FALSE(go.activeSelf()) << "the panel closed itself";
    // The wait, the climb of the last line to the top, and a rest before closing. A last line at
    // 3000 would take 1.5 + 30 + 1.5 = 33 s. The tolerance of 0.2 s is 12 frames.
    const float expected = 1.5f + lastY / 100 + 1.5f;
    EXPECT_NEAR(frames / 60.0f, expected, 0.2f);
    // The roll moved the entries' own rectangles, so reopening has to put the original positions
    // back.
    go.SetActive(true);
    EXPECT_EQ(c.Entries.back().Rect.y, lastY) << "reopened, the roll starts over";
}

}  // namespace
