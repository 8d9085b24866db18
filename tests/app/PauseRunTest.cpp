/*
 * Plays SampleHouse headless with short scripts and compares where Grumbold stands, his action
 * manager's fields and the game time. Play starts a new run on each call, so two moments of one
 * story are compared by giving the same script different lengths; this relies on runs that repeat
 * exactly.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "ProgramRun.h"

using apptest::PrankoProgram;

namespace {

struct Snapshot {
    nlohmann::json grumbold;  // position
    nlohmann::json routine;   // the action manager's fields
    double gameTime = 0;
};

class PauseRun : public PrankoProgram {
protected:
    // The shipped house: Grumbold on his rounds from the start.
    Snapshot Play(const std::string& script, double seconds) {
        const std::string dump = Path("dump.json"), report = Path("report.json");
        EXPECT_EQ(Run({"--headless", "--scene", "SampleHouse", "--seconds", std::to_string(seconds), "--script",
                       Write("s.yaml", script), "--dump", dump, "--report", report, "--prefs", Path("prefs.json")}),
                  0);
        Snapshot s;
        const auto d = nlohmann::json::parse(Read(dump));
        for (auto& o : d["objects"])
            if (o["path"] == "Grumbold") s.grumbold = o["position"];
        s.routine = Fields(d, "Grumbold", "ActionManager");
        s.gameTime = nlohmann::json::parse(Read(report))["game_time"];
        return s;
    }
};

TEST_F(PauseRun, ThePauseMenuStopsTheClockAndGrumboldsRoundsUntilItCloses) {
    const std::string pause = "- {at: 0.5, tap_screen: [400, 300]}\n- {at: 3, key: Escape}\n";
    // The pause opens at 3 s, so both runs end inside it and must agree.
    const Snapshot paused = Play(pause, 3.5), later = Play(pause, 8);
    EXPECT_EQ(later.grumbold, paused.grumbold) << "he stands where the pause found him";
    EXPECT_EQ(later.routine, paused.routine);
    EXPECT_EQ(later.gameTime, paused.gameTime);

    const Snapshot running = Play("- {at: 0.5, tap_screen: [400, 300]}\n", 8);
    EXPECT_NE(running.grumbold, paused.grumbold) << "unpaused, his rounds go on";
    // The paused clock stands from 3 s and this one runs on to 8 s, about 5 s more; 4 leaves a
    // margin.
    EXPECT_GT(running.gameTime, paused.gameTime + 4);

    // Closed again, the rounds go on from where they stood.
    const Snapshot resumed = Play(pause + "- {at: 5, key: Escape}\n", 8);
    EXPECT_NE(resumed.grumbold, paused.grumbold);
    // Paused from 3 to 5 s and running from 5 to 8 s, this run gains three seconds over the paused
    // one.
    EXPECT_NEAR(resumed.gameTime, paused.gameTime + 3, 0.05);
}

}  // namespace
