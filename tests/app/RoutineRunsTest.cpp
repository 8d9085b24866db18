/*
 * Plays the routine house headless with a fixed seed and judges each run by the JSON report it
 * writes: won, lost or out of time. One helper builds the arguments, runs the program inside the
 * test process and returns the parsed report. The last test makes two runs with equal input and
 * compares their dumps instead.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "game/level/RunOutcome.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixture = std::string(PRANKO_TEST_FIXTURES) + "/routine";

// Whole runs of Grumbold's day in the routine house, as a player would
// make them: scripted taps, a seed, and the report and dump at the end.
class RoutineRuns : public apptest::PrankoProgram {
protected:
    RoutineRuns() : PrankoProgram("pranko-routine") {}

    // Hides the base class's Run and goes through Main instead. An empty script or dump name
    // leaves that switch out altogether, so a run without a script gets no taps. The seconds pass
    // through std::to_string, so 40 arrives as "40.000000". Report text that is not JSON makes the
    // parse throw, which fails the test.
    nlohmann::json Run(const std::string& content, const std::string& script, double seconds,
                       const std::string& dump = "") {
        std::vector<std::string> args = {"--content", content, "--scene", "RoutineHouse", "--headless",
                                         "--seconds", std::to_string(seconds), "--seed", "7", "--prefs",
                                         Path("prefs.json"), "--report", Path("report.json"), "--log-level", "error"};
        if (!script.empty()) args.insert(args.end(), {"--script", kFixture + "/" + script});
        if (!dump.empty()) args.insert(args.end(), {"--dump", dump});
        Main(std::move(args));
        // The provider is static, so one left by this run could still answer during a later run in
        // the same process.
        zdr::RunOutcome::ClearProvider();
        return nlohmann::json::parse(Read(Path("report.json")));
    }
};

TEST_F(RoutineRuns, PrankoPreparesTheSofaBeforeGrumboldSitsDownAndTheLevelIsWon) {
    const nlohmann::json report = Run(kFixture, "win.yaml", 40);
    EXPECT_EQ(report["result"], "won");
    EXPECT_EQ(report["tricks_done"], 1);
}

TEST_F(RoutineRuns, PrankoWalkingIntoTheKitchenIsCaughtByGrumbold) {
    const nlohmann::json report = Run(kFixture, "caught.yaml", 30);
    EXPECT_EQ(report["result"], "lost");
    EXPECT_EQ(report["caught_by"], "Grumbold");
}

TEST_F(RoutineRuns, WaitingOnThePorchInATimedLevelRunsOutOfTime) {
    const nlohmann::json report = Run(kFixture, "wait.yaml", 40);
    EXPECT_EQ(report["result"], "time-up");
    EXPECT_EQ(report["tricks_done"], 0);
}

TEST_F(RoutineRuns, TwoRunsWithTheSameSeedWriteTheSameDump) {
    Run(kFixture, "caught.yaml", 12, Path("a.json"));
    Run(kFixture, "caught.yaml", 12, Path("b.json"));
    const std::string a = Read(Path("a.json"));
    // Two empty dumps would compare equal, so the first must hold something before the comparison
    // means anything.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, Read(Path("b.json")));
}

}  // namespace
