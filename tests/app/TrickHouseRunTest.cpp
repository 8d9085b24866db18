/*
 * Runs the trick house through the program's command line and checks what a finished run leaves
 * behind: the report, the stored prefs and the dump. Play starts a run with a fixed seed and
 * returns the parsed report, and Prefs reads the file that same run was given, so it is of use
 * only after Play. The repeat test builds its own command line because it needs a dump and
 * separate files per run.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ProgramRun.h"

using apptest::PrankoProgram;

namespace {

// The trick house: Pranko walks in, searches, prepares the armchair; a path
// driver and a scripted use stand in for Grumbold's routine.
class TrickHouseRun : public PrankoProgram {
protected:
    nlohmann::json Play(const std::string& script, double seconds) {
        const std::string fixture = std::string(PRANKO_TEST_FIXTURES) + "/tricks";
        const std::string report = Path("report.json");
        // EXPECT rather than ASSERT, since the fatal form cannot be used in a function that
        // returns a value.
        EXPECT_EQ(Run({"--headless", "--content", fixture, "--scene", "TrickHouse", "--seconds",
                       std::to_string(seconds), "--seed", "3", "--script", fixture + "/" + script, "--prefs",
                       Path("prefs.json"), "--report", report}),
                  0);
        return nlohmann::json::parse(Read(report));
    }
    nlohmann::json Prefs() { return nlohmann::json::parse(Read(Path("prefs.json"))); }
};

TEST_F(TrickHouseRun, GrumboldFallsForThePreparedTrickAndTheLevelIsWonAndStored) {
    nlohmann::json r = Play("won.yaml", 32);
    EXPECT_EQ(r["result"], "won");
    EXPECT_EQ(r["tricks_done"], 1);
    EXPECT_EQ(r["tricks_total"], 1);
    EXPECT_EQ(r["rating"], 60) << "the armchair's score, no anger bonus without a freak-out";
    EXPECT_EQ(r["message_key"], "GOODJOBMSG");
    EXPECT_TRUE(r["caught_by"].is_null());
    nlohmann::json prefs = Prefs();
    // The fallback -1 differs from every expected value, so a key that was not stored fails the
    // check instead of passing as 0.
    EXPECT_EQ(prefs.value("LevelCompleted0", -1), 1);
    EXPECT_EQ(prefs.value("TricksPlayed0", -1), 1);
    EXPECT_EQ(prefs.value("RatingAchieved0", -1), 60);
    EXPECT_EQ(prefs.value("LevelPerfect0", -1), 0);
}

TEST_F(TrickHouseRun, WalkingIntoGrumboldsRoomLosesTheLevel) {
    nlohmann::json r = Play("caught.yaml", 12);
    EXPECT_EQ(r["result"], "lost");
    EXPECT_EQ(r["caught_by"], "Grumbold");
    EXPECT_EQ(r["tricks_done"], 0);
    EXPECT_EQ(r["message_key"], "FAIL2MSG");
    EXPECT_EQ(Prefs().value("LevelCompleted0", -1), 0);
}

TEST_F(TrickHouseRun, ASeededRunRepeatsExactly) {
    const std::string fixture = std::string(PRANKO_TEST_FIXTURES) + "/tricks";
    std::vector<std::string> dumps;
    for (int i = 0; i < 2; ++i) {
        // Dump and prefs are numbered per round, so the second run neither overwrites the first
        // dump nor starts from the first run's saved progress.
        const std::string dump = Path("dump" + std::to_string(i) + ".json");
        ASSERT_EQ(Run({"--headless", "--content", fixture, "--scene", "TrickHouse", "--seconds", "26", "--seed", "9",
                       "--script", fixture + "/won.yaml", "--prefs", Path("prefs" + std::to_string(i) + ".json"),
                       "--dump", dump}),
                  0);
        dumps.push_back(Read(dump));
    }
    EXPECT_EQ(dumps[0], dumps[1]);
}

TEST_F(TrickHouseRun, BeforeAnythingHappensTheLevelIsRunning) {
    // The winning script again, but stopped after 5 of its 32 seconds, before the trick has been
    // played.
    nlohmann::json r = Play("won.yaml", 5);
    EXPECT_EQ(r["result"], "running");
    EXPECT_EQ(r["tricks_done"], 0);
    EXPECT_EQ(r["message_key"], "");
    EXPECT_NEAR(r["clock"].get<double>(), 5, 0.1) << "the level's clock counts played time";
}

}  // namespace
