#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "PngPixels.h"
#include "ProgramRun.h"

using apptest::PngPixels;
using apptest::PrankoProgram;

namespace {

constexpr long kPointerRed = 0xe8443a;
constexpr long kMessagePaper = 0xfff6d8;

// The trick house as a two-step lesson: search the fridge, then walk into
// the living room.
class ScriptHouseRun : public PrankoProgram {
protected:
    std::string Fixture() const { return std::string(PRANKO_TEST_FIXTURES) + "/scripts"; }
    std::vector<std::string> Args(double seconds, bool taps) {
        std::vector<std::string> args = {"--headless", "--content", Fixture(), "--scene", "ScriptHouse", "--seconds",
                                         std::to_string(seconds), "--seed", "3", "--prefs", Path("prefs.json")};
        if (taps) args.insert(args.end(), {"--script", Fixture() + "/lesson.yaml"});
        return args;
    }
    nlohmann::json Play(double seconds, bool taps) {
        std::vector<std::string> args = Args(seconds, taps);
        args.insert(args.end(), {"--report", Path("report.json")});
        EXPECT_EQ(Run(args), 0);
        return nlohmann::json::parse(Read(Path("report.json")));
    }
    PngPixels Shot(double seconds, bool taps, const std::string& name) {
        std::vector<std::string> args = Args(seconds, taps);
        args.insert(args.end(), {"--screenshot", Path(name)});
        EXPECT_EQ(Run(args), 0);
        return PngPixels(Path(name));
    }
};

// Completing the last step wins at once: every trick counted and the
// forced rating, though Pranko played no trick.
TEST_F(ScriptHouseRun, DoingBothStepsWinsTheLessonWithTheFullRating) {
    nlohmann::json r = Play(14, true);
    EXPECT_EQ(r["result"], "won");
    EXPECT_EQ(r["tricks_done"], 1);
    EXPECT_EQ(r["tricks_total"], 1);
    EXPECT_EQ(r["rating"], 100);
    EXPECT_EQ(r["message_key"], "EXCELLENTMSG");
}

TEST_F(ScriptHouseRun, UntilTheStepsAreDoneTheLessonRuns) {
    EXPECT_EQ(Play(14, false)["result"], "running");
    EXPECT_EQ(Play(6.5, true)["result"], "running") << "the fridge searched, the living room not reached";
}

// The first step's box stands over the house and its arrow over the fridge;
// once the fridge is searched the arrow has left it for the living room.
TEST_F(ScriptHouseRun, TheStepShowsItsMessageAndPointsAtItsItem) {
    const PngPixels first = Shot(1.5, false, "fridge.png");
    ASSERT_FALSE(first.empty());
    EXPECT_GT(first.CountNear(160, 70, 640, 160, kMessagePaper), 20000) << "the message box";
    EXPECT_GT(first.CountNear(150, 185, 195, 235, kPointerRed), 300) << "the arrow over the fridge";

    const PngPixels second = Shot(6.5, true, "door.png");
    ASSERT_FALSE(second.empty());
    EXPECT_GT(second.CountNear(160, 70, 640, 160, kMessagePaper), 20000);
    EXPECT_LT(second.CountNear(150, 185, 195, 235, kPointerRed), 20) << "no arrow over the fridge any more";
    EXPECT_GT(second.CountNear(330, 180, 420, 250, kPointerRed), 300) << "the right arrow into the living room";
}

}  // namespace
