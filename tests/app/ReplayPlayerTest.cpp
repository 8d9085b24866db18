/*
 * Feeds short YAML scripts to a ReplayPlayer and checks what reaches the engine's Input. A test
 * parses a script, then for a frame calls Input::BeginFrame, steps the player with the time in
 * seconds, and reads the buttons, keys, touches or pointer motion. That order matters, because
 * presses and releases show up for a single frame. Input is shared by the whole process, so tests
 * reset it before they play. The last group adds a scene with a camera, so that taps on objects
 * and world points can be turned into pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ReplayPlayer.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"

using namespace engine;
using app::ReplayPlayer;

namespace {

// A quarter second is exact in binary, so f * kStep meets script times such as 0.25 or 0.5 without
// rounding.
constexpr double kStep = 0.25;

// Plays `frames` frames of kStep seconds and writes what the game saw per
// frame: mouse 'D'own / 'U'p / '.', Escape 'K' down / 'k' up / '.'.
struct Timeline {
    std::string mouse, keys, touches;
};

// The result holds one character per frame, so an index in a string is a frame number: a tap due
// at 0.5 puts its 'D' at index 2, since 2 * 0.25 = 0.5.
Timeline Play(ReplayPlayer& p, int frames) {
    Timeline t;
    // Clears buttons and keys left by an earlier run in this process, which would otherwise show
    // up in the first frames. The height must be set too, as script points count y down from the
    // top while Input counts it up.
    Input::Reset();
    Input::SetScreenHeight(600);
    for (int f = 0; f < frames; ++f) {
        // Must come before Step: it ends the previous frame's down and up edges, so what is read
        // below is what this Step caused.
        Input::BeginFrame();
        p.Step(f * kStep);
        t.mouse += Input::GetMouseButtonDown(0) ? 'D' : Input::GetMouseButtonUp(0) ? 'U' : '.';
        t.keys += Input::GetKeyDown(KeyCode::Escape) ? 'K' : Input::GetKeyUp(KeyCode::Escape) ? 'k' : '.';
        char touch = '.';
        if (Input::touchCount() == 1) {
            TouchPhase ph = Input::GetTouch(0).phase;
            touch = ph == TouchPhase::Began ? 'B' : ph == TouchPhase::Ended ? 'E' : 'S';
        }
        t.touches += touch;
    }
    return t;
}

TEST(ReplayPlayer, PressesInTheDueFrameAndReleasesInTheNext) {
    struct Case {
        const char* name;
        const char* yaml;
        const char* mouse;
        const char* keys;
    };
    // An entry fires in the first frame whose time has reached its `at`, so 0.6 waits for index 3
    // at 0.75. There is one pointer, and a press takes two frames, down and then up. Two taps due
    // at 0.5 therefore press at index 2 and index 4, with the first release at 3. A key and a tap
    // don't wait for each other.
    const Case cases[] = {
        {"one tap", "- at: 0.5\n  tap_screen: [10, 20]\n", "..DU....", "........"},
        {"due between frames fires on the next", "- at: 0.6\n  tap_screen: [10, 20]\n", "...DU...", "........"},
        {"two taps at one time take turns", "- at: 0.5\n  tap_screen: [1, 1]\n- at: 0.5\n  tap_screen: [2, 2]\n",
         "..DUDU..", "........"},
        {"a tap due during a release waits a frame",
         "- at: 0.5\n  tap_screen: [1, 1]\n- at: 0.75\n  tap_screen: [2, 2]\n", "..DUDU..", "........"},
        {"a key at 0", "- at: 0\n  key: Escape\n", "........", "Kk......"},
        {"key and tap in one frame", "- at: 0.25\n  key: Escape\n- at: 0.25\n  tap_screen: [5, 5]\n", ".DU.....",
         ".Kk....."},
        {"file order does not matter", "- at: 1.0\n  tap_screen: [1, 1]\n- at: 0.25\n  key: Escape\n", "....DU..",
         ".Kk....."},
        {"the same key twice in a row", "- at: 0.25\n  key: Escape\n- at: 0.5\n  key: Escape\n", "........",
         ".KkKk..."},
        {"empty script", "", "........", "........"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayPlayer p;
        std::vector<std::string> errors;
        ASSERT_TRUE(p.Parse(c.yaml, "s.yaml", errors)) << (errors.empty() ? "" : errors.front());
        // Eight frames reach 1.75 s. The latest entry above is due at 1.0, so its press at index 4
        // and its release at index 5 both fit, and the player must be finished afterwards.
        Timeline t = Play(p, 8);
        EXPECT_EQ(t.mouse, c.mouse);
        EXPECT_EQ(t.keys, c.keys);
        EXPECT_TRUE(p.finished());
    }
}

TEST(ReplayPlayer, ATapIsATouchThatBeginsAndEnds) {
    ReplayPlayer p;
    std::vector<std::string> errors;
    ASSERT_TRUE(p.Parse("- at: 0.25\n  tap_screen: [400, 100]\n", "s.yaml", errors));
    Input::Reset();
    Input::SetScreenHeight(600);
    Input::BeginFrame();
    // Nothing is due at time 0, yet the player must not count as finished while an entry is still
    // to come.
    p.Step(0);
    EXPECT_FALSE(p.finished());
    Input::BeginFrame();
    p.Step(0.25);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The script's [400, 100] is measured from the top left. With a height of 600 the touch lands
    // at y = 600 - 100 = 500.
    EXPECT_EQ(Input::GetTouch(0).position.x, 400);
    EXPECT_EQ(Input::GetTouch(0).position.y, 500);  // y up
    // The press has been sent but its release has not, so the script is still running. A caller
    // that stopped here would leave the button held.
    EXPECT_FALSE(p.finished());
    Input::BeginFrame();
    p.Step(0.5);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(p.finished());
}

// Parse must refuse these scripts and say where the trouble is. `where` has to be the start of the
// first message and `says` may stand anywhere in it.
TEST(ReplayPlayer, BadEntriesAreReportedWithFileAndLine) {
    struct Case {
        const char* yaml;
        const char* where;
        const char* says;
    };
    const Case cases[] = {
        {"at: 1\n", "s.yaml:1:", "list of entries"},
        {"- 5\n", "s.yaml:1:", "map"},
        {"- tap_screen: [1, 2]\n", "s.yaml:1:", "without `at:`"},
        {"- at: -1\n  key: Escape\n", "s.yaml:1:", "`at`"},
        {"- at: soon\n  key: Escape\n", "s.yaml:1:", "`at`"},
        {"- at: 1\n  tap_screen: [1]\n", "s.yaml:2:", "tap_screen"},
        {"- at: 1\n  tap: Zone02/Fridge\n", "s.yaml:2:", "\"@Object/Path\""},
        {"- at: 1\n  key: Esc\n", "s.yaml:2:", "unknown key 'Esc'"},
        {"- at: 1\n  tapp: [1, 2]\n", "s.yaml:2:", "unknown field 'tapp'"},
        {"- at: 1\n", "s.yaml:1:", "exactly one"},
        {"- at: 1\n  tap: [1, 2]\n  key: Escape\n", "s.yaml:1:", "exactly one"},
        {"- at: 1\n  key: Escape\n- at: 2\n  key: Nope\n", "s.yaml:4:", "unknown key 'Nope'"},
        {"- at: [1,\n", "s.yaml:", ""},
        {"- at: 1\n  select: []\n", "s.yaml:2:", "object type"},
        {"- at: 1\n  select: IT_Pins\n  key: Escape\n", "s.yaml:1:", "exactly one"},
        {"- at: 1\n  tap_screen: [1, 2]\n  button: 3\n", "s.yaml:3:", "`button`"},
        {"- at: 1\n  focus: maybe\n", "s.yaml:2:", "`focus`"},
        {"- at: 1\n  focus: false\n  button: 1\n", "s.yaml:1:", "belong to taps"},
        {"- at: 1\n  motion: [1, .nan]\n", "s.yaml:2:", "`motion`"},
        {"- at: 1\n  motion: [1, 2]\n  hold: 1\n", "s.yaml:1:", "belong to taps"},
        {"- at: 1\n  motion: [1, 2]\n- at: 2\n  key: Nope\n", "s.yaml:4:", "unknown key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        ReplayPlayer p;
        std::vector<std::string> errors;
        EXPECT_FALSE(p.Parse(c.yaml, "s.yaml", errors));
        ASSERT_FALSE(errors.empty());
        // rfind with position 0 can match only at the very start, so this is a starts-with test.
        EXPECT_EQ(errors.front().rfind(c.where, 0), 0u) << errors.front();
        EXPECT_NE(errors.front().find(c.says), std::string::npos) << errors.front();
        // Several scripts above have a good entry before the bad one. Those must be dropped as
        // well, so that a script is played whole or not at all; motions are kept apart from the
        // other entries and need their own check.
        EXPECT_TRUE(p.entries().empty() && p.motions().empty()) << "a refused script plays nothing";
    }
}

// A push comes in its own frame even while a tap due with it waits for the
// one before to be released.
TEST(ReplayPlayer, APushIsNeverHeldBackByAWaitingTap) {
    ReplayPlayer p;
    std::vector<std::string> errors;
    ASSERT_TRUE(p.Parse("- at: 0.1\n  tap_screen: [10, 10]\n"
                        "- at: 0.12\n  tap_screen: [20, 20]\n"
                        "- at: 0.12\n  motion: [4, -2]\n",
                        "s.yaml", errors));
    engine::Input::Reset();
    engine::Input::SetScreenHeight(600);
    engine::Input::BeginFrame();
    // Presses the first tap. Its release has to wait for the next frame, and that is the frame in
    // which the second tap and the push fall due.
    p.Step(0.1);
    engine::Input::BeginFrame();
    p.Step(0.12);  // the first tap is released here, the second waits
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(engine::Input::pointerMotion(), (engine::Vector2{4, 2})) << "y comes up, as touches have it";
    engine::Input::BeginFrame();
    // The pointer is free again, so the second tap goes down now, one frame after it was due.
    p.Step(0.14);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(engine::Input::pointerMotion(), (engine::Vector2{})) << "a push lasts its frame";
    EXPECT_FALSE(p.finished());
    engine::Input::BeginFrame();
    // Releases the second tap, and with that the script is over.
    p.Step(0.16);
    EXPECT_TRUE(p.finished());
    engine::Input::Reset();
}

TEST(ReplayPlayer, ASelectionGoesToItsHandlerInItsFrameAndAFailureIsOnlyAWarning) {
    ReplayPlayer p;
    std::vector<std::string> errors;
    ASSERT_TRUE(p.Parse("- at: 0.5\n  select: IT_Pins\n- at: 0.5\n  select: IT_Glue\n- at: 0.5\n  key: Escape\n",
                        "s.yaml", errors));
    std::vector<std::string> asked;
    // Both calls fill in `why`, but the return value decides: IT_Pins is accepted and IT_Glue
    // refused. The refusal must not stop the Escape entry due at the same time.
    p.SetSelectHandler([&](const std::string& type, std::string& why) {
        asked.push_back(type);
        why = "not carried";
        return type == "IT_Pins";
    });
    // Four frames cover 0 to 0.75 s, so index 2 is the frame at 0.5 where the selections and the
    // key are due, and index 3 shows the key's release.
    Timeline t = Play(p, 4);
    EXPECT_EQ(asked, (std::vector<std::string>{"IT_Pins", "IT_Glue"}));
    EXPECT_EQ(t.keys, "..Kk") << "the entries after a selection still go in the same frame";
}

TEST(ReplayPlayer, EveryProblemOfAFileIsListed) {
    ReplayPlayer p;
    std::vector<std::string> errors;
    EXPECT_FALSE(p.Parse("- at: 1\n  key: Nope\n- at: x\n  key: Escape\n", "s.yaml", errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("s.yaml:2:", 0), 0u);
    EXPECT_EQ(errors[1].rfind("s.yaml:3:", 0), 0u);
}

TEST(ReplayPlayer, MissingFileIsAnError) {
    ReplayPlayer p;
    std::vector<std::string> errors;
    EXPECT_FALSE(p.Load("/nonexistent/script.yaml", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/script.yaml"), std::string::npos);
}

// Names are matched with their case: "Escape" is a key, while "escape" gives nullopt and not a
// near match.
TEST(ReplayPlayer, KeyNamesCoverTheKeyboard) {
    EXPECT_EQ(ReplayPlayer::KeyByName("Escape"), KeyCode::Escape);
    EXPECT_EQ(ReplayPlayer::KeyByName("Q"), KeyCode::Q);
    EXPECT_EQ(ReplayPlayer::KeyByName("Alpha3"), KeyCode::Alpha3);
    EXPECT_EQ(ReplayPlayer::KeyByName("F10"), KeyCode::F10);
    EXPECT_EQ(ReplayPlayer::KeyByName("escape"), std::nullopt);
}

// A scene seen by a camera at the origin, 3 units half-height on 800x600:
// 100 pixels per unit, world (0,0) at the screen centre.
class ReplayTapTest : public ::testing::Test {
protected:
    // Kitchen stands at (2, 1) and Door adds no offset of its own, but the door's box is centred
    // half a unit to its right, at (2.5, 1). A tap aimed at the object's position instead of its
    // box would land at x = 600, not 650, so the two can be told apart.
    void SetUp() override {
        auto scene = std::make_unique<Scene>("taps");
        GameObject& cam = scene->CreateObject("Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>()->orthographicSize = 3;
        GameObject& fridge = scene->CreateObject("Kitchen");
        fridge.SetPosition({2, 1, 0});
        GameObject& door = scene->CreateObject("Door", &fridge);
        door.SetLocalPosition({0, 0, 0});
        door.AddComponent<BoxCollider>()->center = {0.5f, 0, 0};
        runtime_.SetScene(std::move(scene));
    }
    // A tap leaves the button held; the next run in this process must start with it up.
    void TearDown() override { Input::Reset(); }
    // Plays a single frame at time 1, which makes entries due at 0 and at 1 fire together. The
    // returned position means something only when pressed_ is true. Objects are looked up while
    // stepping, not while parsing, so a script that names a missing object still parses here.
    Vector2 TapAt(const std::string& yaml) {
        ReplayPlayer p;
        std::vector<std::string> errors;
        EXPECT_TRUE(p.Parse(yaml, "taps.yaml", errors));
        Input::Reset();
        Input::SetScreenHeight(static_cast<float>(Screen::height));
        Input::BeginFrame();
        p.Step(1);
        pressed_ = Input::GetMouseButtonDown(0);
        return Input::mousePosition();
    }
    // Must be declared before runtime_, which is built from it: members are constructed in the
    // order of declaration and destroyed in reverse.
    HeadlessBackend backend_{800, 600};
    Runtime runtime_{backend_};
    bool pressed_ = false;
};

TEST_F(ReplayTapTest, ObjectTapHitsTheCentreOfItsPickBox) {
    Vector2 p = TapAt("- at: 1\n  tap: \"@Kitchen/Door\"\n");
    EXPECT_TRUE(pressed_);
    EXPECT_FLOAT_EQ(p.x, 650);  // 400 + 2.5 units
    EXPECT_FLOAT_EQ(p.y, 400);  // y up: 300 + 1 unit
}

TEST_F(ReplayTapTest, WorldPointTapGoesThroughTheCamera) {
    // At 100 pixels per unit, x is 400 - 100 = 300 and y is 300 - 50 = 250, counted from the
    // bottom.
    Vector2 p = TapAt("- at: 1\n  tap: [-1, -0.5]\n");
    EXPECT_TRUE(pressed_);
    EXPECT_FLOAT_EQ(p.x, 300);
    EXPECT_FLOAT_EQ(p.y, 250);
}

TEST_F(ReplayTapTest, TapsThatCannotBePlacedAreSkippedWithTheirLine) {
    struct Case {
        const char* yaml;
        const char* says;
    };
    const Case cases[] = {
        {"- at: 0\n  key: A\n- at: 1\n  tap: \"@Kitchen/Oven\"\n", "taps.yaml:3: tap: no object \"@Kitchen/Oven\""},
        {"- at: 1\n  tap: \"@Kitchen\"\n", "taps.yaml:1: tap: \"@Kitchen\" has no BoxCollider"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        // Has to exist before TapAt runs, since the warning is logged during the step. A new one
        // for each script keeps a message from one case out of the next.
        LogCapture log;
        TapAt(c.yaml);
        EXPECT_FALSE(pressed_);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.says));
    }
}

}  // namespace
