#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"

using apptest::PrankoProgram;

namespace {

// The trick house played through its HUD: only screen taps, no object names.
// The level is won at 21.9 s of play.
class HudRun : public PrankoProgram {
protected:
    const std::string fixture = std::string(PRANKO_TEST_FIXTURES) + "/tricks";

    std::string Play(const std::string& script, const std::string& tag, std::vector<std::string> extra = {}) {
        const std::string report = Path("report-" + tag + ".json");
        std::vector<std::string> args = {"--headless", "--content", fixture, "--scene", "TrickHouse", "--seconds",
                                         "23", "--seed", "3", "--script", script, "--prefs",
                                         Path("prefs-" + tag + ".json"), "--report", report};
        args.insert(args.end(), extra.begin(), extra.end());
        // Only EXPECT works here, since gtest's ASSERT macros need a function that returns void.
        EXPECT_EQ(Run(args), 0);
        return Read(report);
    }
};

TEST_F(HudRun, TheSolutionAsScreenTapsOnTheHudWinsLikeTheNamedOne) {
    const std::string named = Play(fixture + "/won.yaml", "named");
    const std::string taps = Play(fixture + "/won_taps.yaml", "taps");
    // Two runs that failed alike would also give equal reports, so the win is checked on its own.
    EXPECT_EQ(nlohmann::json::parse(taps)["result"], "won");
    EXPECT_EQ(taps, named);
}

TEST_F(HudRun, ASessionRecordedInAWindowReplaysHeadlessToTheSameReport) {
    const std::string rec = Path("won-rec.yaml");
    const std::string played =
        Play(fixture + "/won_taps.yaml", "window", {"--screenshot", Path("won.png"), "--record", rec});
    const std::string recording = Read(rec);
    // The input was screen positions, yet the recording must name the objects that were hit.
    EXPECT_NE(recording.find("hit: \"@Zone01/Fridge\""), std::string::npos) << recording;
    EXPECT_NE(recording.find("hit: \"@Zone02/Armchair\""), std::string::npos) << recording;
    const std::string replayed = Play(rec, "replay");
    EXPECT_EQ(nlohmann::json::parse(played)["result"], "won");
    EXPECT_EQ(replayed, played);
}

// The first level tells a new player what to do: when Pranko has walked in,
// its description sits over him, and it goes with the first click, on the
// house or on the HUD.
TEST_F(HudRun, TheFirstLevelShowsItsGoalOverPrankoUntilHeWalks) {
    auto hudFields = [&](const std::vector<std::string>& extra, const std::string& tag,
                         const std::string& scene = "Level01") {
        std::vector<std::string> args = {"--headless", "--scene", scene, "--seconds", "13", "--seed", "1",
                                         "--prefs", Path("prefs-" + tag + ".json"), "--dump", Path(tag + ".json")};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(Run(args), 0);
        const nlohmann::json dump = nlohmann::json::parse(Read(Path(tag + ".json")));
        for (const auto& object : dump["objects"])
            for (const auto& c : object["components"])
                if (c["type"] == "HUD") return c["fields"];
        ADD_FAILURE() << "no HUD in the dump";
        return nlohmann::json{};
    };
    const nlohmann::json shown = hudFields({}, "goal");
    EXPECT_EQ(shown["ShowDescription"], true);
    const std::string goal = shown.value("DescriptionString", "");
    EXPECT_EQ(goal.rfind("Goal: play all three tricks", 0), 0u) << goal;

    for (const char* tap : {"tap: [-1.5, -1.2]", "tap_screen: [145, 550]"}) {
        SCOPED_TRACE(tap);
        const std::string script = Path("click.yaml");
        std::ofstream(script) << "- at: 12\n  " << tap << "\n";
        EXPECT_EQ(hudFields({"--script", script}, "clicked")["ShowDescription"], false);
    }

    // A lesson says what to do in its own message box at the top: no goal over it.
    EXPECT_EQ(hudFields({}, "lesson", "Tutorial01")["ShowDescription"], false);
}

}  // namespace
