/*
 * Runs the whole program inside the test process with command-line flags and judges it by what it
 * leaves behind: exit code, console text, log records and the dump, report, prefs, recording and
 * screenshot files. Input comes from YAML scripts with timed steps, so a run must last past its
 * last step for that step to count. Because the runs share one process, a provider registered or
 * an environment variable changed in a test also acts on the runs after it. Several tests run the
 * program twice and compare the files, which is how repeatability and record/replay are proved.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PngPixels.h"
#include "ProgramRun.h"
#include "WonRound.h"

#include "app/App.h"
#include "engine/core/Log.h"
#include "game/level/RunOutcome.h"

namespace fs = std::filesystem;
using apptest::PrankoProgram;

namespace {

// The two steps at 0.5 aim at the button in different ways, by object name and by scene position,
// and both must count, hence 2 clicks. The step at 1.0 hits nothing and must leave the count
// alone. At 60 frames a second the 90 frames last 1.5 s, so all three steps are played.
TEST_F(PrankoProgram, ScriptedTapsReachTheDemoButtonAndRunsRepeat) {
    std::string script = Write("taps.yaml",
                               "- at: 0.5\n  tap: \"@PrankButton\"\n"
                               "- at: 0.5\n  tap: [2.8, -2.1]\n"
                               "- at: 1.0\n  tap_screen: [20, 300]\n");  // misses
    std::vector<std::string> dumps;
    for (int i = 0; i < 2; ++i) {
        // Each run gets its own dump file, but both use the same prefs file, so whatever the first
        // run stores there must not show in the second one's scene.
        std::string dump = Path("dump" + std::to_string(i) + ".json");
        ASSERT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "90", "--seed", "7", "--script", script,
                       "--dump", dump, "--prefs", Path("prefs.json")}),
                  0);
        dumps.push_back(Read(dump));
    }
    nlohmann::json dump = nlohmann::json::parse(dumps[0]);
    EXPECT_EQ(Fields(dump, "PrankButton", "DemoClickCounter")["Clicks"], 2);
    EXPECT_GT(Fields(dump, "Pranko", "DemoWalker")["StepCount"], 0) << "the walking routine ran";
    // Compared as raw text, not as parsed JSON, so key order and number formatting must repeat as
    // well.
    EXPECT_EQ(dumps[0], dumps[1]) << "a headless run with a seed repeats exactly";
}

// The first run has to come before SetProvider, because it checks what the report holds when
// nobody supplies an outcome: "running" and zero tricks.
TEST_F(PrankoProgram, ReportSaysRunningUntilTheGameRegistersAnOutcome) {
    std::string report = Path("report.json");
    ASSERT_EQ(Run({"--headless", "--scene", "Demo", "--seconds", "1.5", "--report", report, "--prefs",
                   Path("prefs.json")}),
              0);
    nlohmann::json r = nlohmann::json::parse(Read(report));
    EXPECT_EQ(r["scene"], "Demo");
    EXPECT_EQ(r["result"], "running");
    EXPECT_EQ(r["tricks_done"], 0);
    EXPECT_EQ(r["tricks_total"], 0);
    EXPECT_EQ(r["frames"], 90);
    // 1.5 s is 90 frames of 1/60 s; the tolerance takes up the rounding of the frame times.
    EXPECT_NEAR(r["game_time"].get<double>(), 1.5, 1e-4);
    EXPECT_TRUE(r["caught_by"].is_null());

    // The provider has to be in place before the run whose report it fills. Its values differ from
    // the defaults checked above, so a field that was not passed through would show up.
    zdr::RunOutcome::SetProvider([] {
        zdr::RunOutcome o;
        o.result = "lost";
        o.tricksDone = 2;
        o.tricksTotal = 5;
        o.rating = 1;
        o.messageKey = "RESULT_CAUGHT";
        o.caughtBy = "Grumbold";
        return o;
    });
    ASSERT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "2", "--report", report, "--prefs",
                   Path("prefs.json")}),
              0);
    r = nlohmann::json::parse(Read(report));
    EXPECT_EQ(r["result"], "lost");
    EXPECT_EQ(r["tricks_done"], 2);
    EXPECT_EQ(r["tricks_total"], 5);
    EXPECT_EQ(r["rating"], 1);
    EXPECT_EQ(r["message_key"], "RESULT_CAUGHT");
    EXPECT_EQ(r["caught_by"], "Grumbold");
}

// Code 2 stands for a command line that cannot be used, which includes naming a script file that
// does not exist. Code 1 stands for content that fails once it is read: an unknown scene, or a
// script that exists but names an unknown key.
TEST_F(PrankoProgram, ExitCodesTellBadCommandLinesFromBadContent) {
    std::string badScript = Write("bad.yaml", "- at: 1\n  key: Nope\n");
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    const Case cases[] = {
        {{"--version"}, 0},
        {{"--help"}, 0},
        {{"--no-such-flag"}, 2},
        {{"--edition", "3"}, 2},
        {{"--window", "800by600"}, 2},
        {{"--log-level", "loud"}, 2},
        {{"--frames", "0"}, 2},
        {{"--script", Path("missing.yaml")}, 2},
        {{"--headless", "--scene", "NoSuchScene", "--frames", "1"}, 1},
        {{"--headless", "--scene", "Demo", "--frames", "1", "--script", badScript}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = Run(c.args);
        // Fetching the text also ends the capture. That must happen on each pass, since googletest
        // allows only one capture of a stream at a time, and before the check, so that a failure
        // message reaches the real output.
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(PrankoProgram, AWindowWithoutADisplayStopsAtOnceWithExitCodeTwo) {
    // With this variable set, SDL would take the driver it names and never look for a display.
    unsetenv("SDL_VIDEODRIVER");
    // Copied into strings before the variables are removed, since the pointer getenv returns may
    // not outlive unsetenv. A variable that is unset or empty reads as "" here and is not put back
    // afterwards.
    const std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
    const std::string wayland = getenv("WAYLAND_DISPLAY") ? getenv("WAYLAND_DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    engine::LogCapture log;
    const int code = Run({"--scene", "Demo", "--frames", "2", "--prefs", Path("prefs.json")});
    // Put back before the skip below, which leaves the test at once; later tests in this process
    // would otherwise run without a display.
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
    if (code == 0) GTEST_SKIP() << "this machine has a display without X or Wayland";
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no display found; run with --headless, or set DISPLAY"));
}

TEST_F(PrankoProgram, HelpNamesWhereFilesLive) {
    testing::internal::CaptureStdout();
    ASSERT_EQ(Run({"--help"}), 0);
    std::string help = testing::internal::GetCapturedStdout();
    EXPECT_NE(help.find((dir_ / "state" / "pranko").string()), std::string::npos) << "log file";
    EXPECT_NE(help.find((dir_ / "data" / "pranko").string()), std::string::npos) << "saves and prefs";
}

TEST_F(PrankoProgram, AnAuthorsContentFolderWinsOverTheShippedOne) {
    // The file has the same relative path as the shipped scene but holds an object named "Only",
    // so finding that object in the dump shows which file was loaded.
    Write("mine/Scenes/Demo.yaml",
          "scene: Demo\nversion: 1\nobjects:\n  - name: Only\n    components:\n"
          "      - {type: DemoTitle, Title: Mine}\n");
    std::string dump = Path("dump.json");
    ASSERT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "1", "--content", Path("mine"), "--dump", dump,
                   "--prefs", Path("prefs.json")}),
              0);
    EXPECT_EQ(Fields(nlohmann::json::parse(Read(dump)), "Only", "DemoTitle")["Title"], "Mine");
}

TEST_F(PrankoProgram, CheckDataListsEveryProblemWithFileAndLine) {
    Write("mine/Scenes/Broken.yaml",
          "scene: Broken\nversion: 1\nobjects:\n  - name: A\n    components:\n      - type: NoSuchThing\n");
    testing::internal::CaptureStdout();
    int code = Run({"--check-data", "--content", Path("mine")});
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1);
    // The unknown type stands on the sixth line of the text written above: scene, version,
    // objects, name, components, type.
    EXPECT_NE(out.find("Scenes/Broken.yaml:6:"), std::string::npos) << out;
    EXPECT_EQ(out.find("Scenes/Demo.yaml"), std::string::npos) << "the demo is clean:\n" << out;
}

TEST_F(PrankoProgram, HeadlessScreenshotRendersOffscreen) {
    std::string shot = Path("shot.png");
    ASSERT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "3", "--window", "400x300", "--screenshot", shot,
                   "--prefs", Path("prefs.json")}),
              0);
    std::ifstream in(shot, std::ios::binary);
    // 24 bytes reach just to the end of the picture's size: an 8-byte signature with "PNG" in
    // bytes 1 to 3, the header chunk's length and type, then width at 16 and height at 20. A
    // missing or shorter file fails the read and stops the test below.
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), 24);
    ASSERT_TRUE(in) << "no PNG written";
    EXPECT_EQ(std::string(head.begin() + 1, head.begin() + 4), "PNG");
    // PNG stores numbers with the high byte first: 400 is 0, 0, 1, 144, that is 256 + 144. The
    // bytes are unsigned so that 144 does not turn negative when widened.
    auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    EXPECT_EQ(be32(16), 400);
    EXPECT_EQ(be32(20), 300);
}

// Pixel (x, y) of a PNG as 0xRRGGBB, or -1 when it cannot be read.
long PixelAt(const std::string& png, int x, int y) { return apptest::PngPixels(png).At(x, y); }

// Picture files go through Resources into the window's textures and onto the screen.
TEST_F(PrankoProgram, APictureDroppedIntoTheContentShowsInTheDemo) {
    fs::create_directories(dir_ / "mine/Sprites/Demo");
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 84, 64, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(pic, nullptr);
    // One flat colour over the whole picture lets the screen pixel be compared exactly, wherever
    // inside the portrait it falls.
    SDL_FillRect(pic, nullptr, SDL_MapRGB(pic->format, 0x20, 0xC0, 0x40));
    ASSERT_EQ(IMG_SavePNG(pic, Path("mine/Sprites/Demo/Portrait.png").c_str()), 0);
    SDL_FreeSurface(pic);

    const int x = 608, y = 175;  // inside the portrait on the 800x600 sheet
    std::string plain = Path("plain.png"), framed = Path("framed.png");
    ASSERT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "2", "--screenshot", plain, "--prefs",
                   Path("prefs.json")}),
              0);
    ASSERT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "2", "--screenshot", framed, "--content",
                   Path("mine"), "--prefs", Path("prefs.json")}),
              0);
    // The run without the folder is the control: the colour must come from the new picture and not
    // from the demo itself.
    EXPECT_NE(PixelAt(plain, x, y), 0x20C040);
    EXPECT_EQ(PixelAt(framed, x, y), 0x20C040);
}

}  // namespace

namespace {

// The 120 frames last 2 s, past the key at 1.6. The times in a path count from the step's own
// start, so the drag moves at 1.1 and 1.2 and is let go at 1.4. Each run has its own prefs file,
// so the replay does not start from what the recorded session stored.
TEST_F(PrankoProgram, ASessionRecordedInAWindowReplaysHeadlessToTheSameEnd) {
    // Played under the SDL backend (offscreen, fixed frames): taps on objects,
    // a long press, a drag and a key; the recording then replays headless.
    std::string play = Write("play.yaml",
                             "- at: 0.5\n  tap: \"@PrankButton\"\n"
                             "- at: 0.8\n  tap: [2.8, -2.1]\n"
                             "- at: 1.0\n  tap_screen: [400, 300]\n  hold: 0.4\n"
                             "  path: [[0.1, 420, 300], [0.2, 450, 310]]\n"
                             "- at: 1.6\n  key: Space\n");
    const std::string rec = Path("rec.yaml");
    ASSERT_EQ(Run({"--headless", "--screenshot", Path("shot.png"), "--scene", "Demo", "--frames", "120", "--script",
                   play, "--record", rec, "--report", Path("r1.json"), "--dump", Path("d1.json"), "--prefs",
                   Path("p1.json")}),
              0);
    const std::string recorded = Read(rec);
    EXPECT_NE(recorded.find("hit: \"@PrankButton\""), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("hold: 0.4\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("key: Space"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("# Replay: pranko --headless"), std::string::npos) << recorded;
    ASSERT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "120", "--script", rec, "--report", Path("r2.json"),
                   "--dump", Path("d2.json"), "--prefs", Path("p2.json")}),
              0);
    EXPECT_EQ(Read(Path("r1.json")), Read(Path("r2.json")));
    EXPECT_EQ(Read(Path("d1.json")), Read(Path("d2.json")));
}

TEST_F(PrankoProgram, ARecordingThatCannotBeWrittenStopsTheRun) {
    // Two ways to fail: the first path has no parent folder, so the file cannot be opened;
    // /dev/full opens, but writing to it reports a full disk. The second is noticed only if the
    // result of writing is checked too.
    for (const std::string& target : {Path("no/such/dir/rec.yaml"), std::string("/dev/full")}) {
        EXPECT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "2", "--record", target}), 1) << target;
    }
}

}  // namespace

namespace {

TEST_F(PrankoProgram, ADragOverTheSampleHouseReplaysToTheSameView) {
    // A drag over the house moves the view (taps on the HUD and on the house
    // follow). Recorded in a window, replayed headless: the same scene after.
    std::string play = Write("house.yaml",
                             "- at: 0.5\n  tap_screen: [400, 250]\n  hold: 0.2\n"
                             "  path: [[0.05, 420, 250], [0.1, 450, 255], [0.15, 480, 260]]\n"
                             "- at: 1.5\n  tap_screen: [145, 550]\n"
                             "- at: 2.5\n  tap_screen: [50, 550]\n");
    const std::string rec = Path("house-rec.yaml");
    ASSERT_EQ(Run({"--headless", "--screenshot", Path("house.png"), "--scene", "SampleHouse", "--seconds", "4",
                   "--script", play, "--record", rec, "--dump", Path("d1.json"), "--prefs", Path("p1.json")}),
              0);
    ASSERT_EQ(Run({"--headless", "--scene", "SampleHouse", "--seconds", "4", "--script", rec, "--dump",
                   Path("d2.json"), "--prefs", Path("p2.json")}),
              0);
    const nlohmann::json d1 = nlohmann::json::parse(Read(Path("d1.json")));
    const nlohmann::json d2 = nlohmann::json::parse(Read(Path("d2.json")));
    EXPECT_EQ(Fields(d1, "MainCamera", "CameraMover"), Fields(d2, "MainCamera", "CameraMover"));
    for (const auto& o : d1["objects"]) {
        if (o["path"] == "MainCamera") {
            // The pointer goes 80 pixels to the right, which takes the camera to the left, to a
            // smaller x. Without this check two runs in which the drag did nothing would also
            // agree.
            EXPECT_LT(o["position"][0].get<float>(), -3.05f) << "the drag moved nothing";
        }
    }
    EXPECT_EQ(d1, d2);
    const std::string recorded = Read(rec);
    EXPECT_NE(recorded.find("path:"), std::string::npos) << recorded;
}

}  // namespace

namespace {

// The run starts and ends in Entry, so the scene name alone would not show that a level was
// played. The open selection and the stored LastLoadedLevel of 0 do.
TEST_F(PrankoProgram, AScriptedRoundGoesFromTheMenuIntoTheFirstLevelAndBack) {
    const std::string fixtures = std::string(PRANKO_TEST_FIXTURES) + "/frontend";
    const std::string dump = Path("dump.json"), prefs = Path("prefs.json");
    ASSERT_EQ(Run({"--headless", "--scene", "Entry", "--seconds", "5", "--content", fixtures, "--script",
                   fixtures + "/Scripts/MenuRound.yaml", "--dump", dump, "--prefs", prefs}),
              0);
    const auto d = nlohmann::json::parse(Read(dump));
    EXPECT_EQ(d["scene"], "Entry");
    EXPECT_TRUE(Active(d, "LevelSelection")) << "back from the level the selection is open";
    EXPECT_FALSE(Active(d, "MainMenu"));
    EXPECT_NE(Read(prefs).find("\"LastLoadedLevel\": 0"), std::string::npos) << Read(prefs);
}

}  // namespace

namespace {

using apptest::WonRound;

// The player's round: menu, Start, the winning taps, the pause menu, back.
TEST_F(WonRound, AWonFirstLevelShowsAsPassedBackInTheMenu) {
    const std::string content = WonContent();
    YAML::Emitter script;
    script << YAML::BeginSeq;
    WinFirstLevel(script);
    // Escape opens the pause menu, and the two taps half a second apart choose and confirm the way
    // back. The last one, at 31, leaves one second of the 32 for the menu to load; moving these
    // steps later needs a longer run.
    Key(script, 30, "Escape");
    ScreenTap(script, 30.5, 400, 385);  // Back to the menu
    ScreenTap(script, 31, 524, 318);    // yes
    script << YAML::EndSeq;
    const std::string scriptFile = Write("won/round.yaml", script.c_str());

    const std::string dump = Path("dump.json"), prefs = Path("prefs.json");
    ASSERT_EQ(Run({"--headless", "--seconds", "32", "--content", content, "--script", scriptFile, "--dump", dump,
                   "--prefs", prefs}),
              0);
    const auto d = nlohmann::json::parse(Read(dump));
    EXPECT_EQ(d["scene"], "Entry");
    const auto stored = nlohmann::json::parse(Read(prefs));
    // The parsed prefs are written out again without spaces before the search, so the layout of
    // the file does not matter. Records count from 0 and cards from 1: LevelCompleted0 and Card1
    // belong to the same level.
    EXPECT_EQ(stored.dump().find("\"LevelCompleted0\":1") != std::string::npos, true) << stored.dump();
    const auto card = Fields(d, "LevelSelection/Cards/Card1", "ControlRadioButton");
    EXPECT_EQ(card["TextString"], "60%") << "the best rating on the card";
    EXPECT_TRUE(Active(d, "LevelSelection"));
}

}  // namespace
