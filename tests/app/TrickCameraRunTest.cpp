/*
 * Replays the first level with the trick camera on, stopping at chosen moments to see what the
 * camera shows and whether the player's taps still count. Each moment is a fresh run from the
 * start with the same seed, since a run's state can be read only from the files written at its
 * end. The helper returns report and dump together, and object positions are looked up in the dump
 * by path.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "ProgramRun.h"
#include "engine/core/ClassState.h"

using apptest::PrankoProgram;

namespace {

// The first level's best round with the trick camera switched on in the
// settings, and a tap after each of the first two falls (the third wins).
class TrickCameraRun : public PrankoProgram {
protected:
    nlohmann::json Play(double seconds, const std::string& tag) {
        std::ifstream best(std::string(PRANKO_TEST_FIXTURES) + "/../replays/Level01/best.yaml");
        std::stringstream script;
        // The two taps are appended to the replay's own text as further list entries, at 50 and 56
        // seconds.
        script << best.rdbuf() << "- at: 50\n  tap: [-5.5, -1.2]\n- at: 56\n  tap: [-7, -1.2]\n";
        // Written anew for each run, so nothing an earlier run stored under the same tag carries
        // over.
        const std::string prefs = Write(tag + "-prefs.json", "{\"TrickCamera\": 1}\n");
        engine::ClassState::ResetAll();
        EXPECT_EQ(Run({"--headless", "--scene", "Level01", "--seconds", std::to_string(seconds), "--seed", "1",
                       "--script", Write(tag + ".yaml", script.str()), "--prefs", prefs, "--report",
                       Path(tag + "-report.json"), "--dump", Path(tag + "-dump.json")}),
                  0);
        nlohmann::json out;
        out["report"] = nlohmann::json::parse(Read(Path(tag + "-report.json")));
        out["dump"] = nlohmann::json::parse(Read(Path(tag + "-dump.json")));
        return out;
    }
    static float X(const nlohmann::json& run, const std::string& path) {
        for (const auto& o : run["dump"]["objects"])
            if (o["path"] == path) return o["position"][0].get<float>();
        ADD_FAILURE() << "no " << path;
        // NAN equals nothing and is near nothing, so the caller's comparison fails too instead of
        // passing on a made-up position.
        return NAN;
    }
};

TEST_F(TrickCameraRun, TheViewShowsEachFallThenTapsAreThePlayersAgain) {
    const nlohmann::json firstFall = Play(48, "fall");
    ASSERT_EQ(firstFall["report"]["tricks_done"], 1);
    EXPECT_FLOAT_EQ(X(firstFall, "MainCamera"), X(firstFall, "Grumbold")) << "the trick camera shows the fall";

    struct Check {
        double seconds;
        int tricks;
        float prankoX;
    };
    // Each stop comes two seconds after a tap: at 52 the tap of 50 should have brought him to -5.5
    // with one trick done, at 58 the tap of 56 to -7 with two.
    for (const Check& c : {Check{52, 1, -5.5f}, Check{58, 2, -7.0f}}) {
        SCOPED_TRACE(c.seconds);
        const nlohmann::json run = Play(c.seconds, "after");
        EXPECT_EQ(run["report"]["tricks_done"], c.tricks);
        EXPECT_NEAR(X(run, "Pranko"), c.prankoX, 0.1f) << "he answered the tap after the fall";
    }

    // Plays the full length to show that the extra taps and camera moves cost neither the third
    // trick nor the full rating.
    const nlohmann::json won = Play(69, "won");
    EXPECT_EQ(won["report"]["result"], "won");
    EXPECT_EQ(won["report"]["tricks_done"], 3);
    EXPECT_EQ(won["report"]["rating"], 100);
}

}  // namespace
