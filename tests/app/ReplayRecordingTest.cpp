/*
 * Plays shipped scripts headless while recording each session, then hands the recording back as
 * the script and compares what the two runs leave behind. Both runs go through one lambda with the
 * same scene, edition, length and seed, so apart from file names and the recording switch only the
 * script differs. Output files carry the run's tag, which keeps the first run's report, dump and
 * preferences in place for the comparison at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"
#include "engine/core/ClassState.h"

using apptest::PrankoProgram;

namespace {

// The replays folder lies beside the fixtures folder, hence the step up: "Level01" and "best.yaml"
// give replays/Level01/best.yaml.
std::string Shipped(const std::string& scene, const std::string& script) {
    return std::string(PRANKO_TEST_FIXTURES) + "/../replays/" + scene + "/" + script;
}

// A session played from a script (taps, keys and `select:` picks) and
// recorded; the recording alone must play the same session again.
TEST_F(PrankoProgram, ARecordingOfAScriptedSessionReplaysToTheSameEnd) {
    struct Case {
        const char* scene;
        const char* script;
        const char* seconds;
        const char* edition;
    };
    const Case cases[] = {
        {"Level01", "best.yaml", "69", "1"},
        {"Beach01", "best.yaml", "137", "2"},  // one of its picks finds nothing: the recording keeps it too
        {"Level04", "best.yaml", "125", "1"},  // a skill game won by the mouse's pushes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string rec = Path(std::string(c.scene) + "-rec.yaml");
        auto play = [&](const std::string& script, const std::string& tag, bool record) {
            // Both runs share this process, so class state left by the first would otherwise carry
            // over into the second.
            engine::ClassState::ResetAll();
            std::vector<std::string> args = {"--headless", "--scene", c.scene, "--edition", c.edition, "--seconds",
                                             c.seconds, "--seed", "1", "--script", script, "--prefs",
                                             Path(tag + "-prefs.json"), "--report", Path(tag + "-report.json"),
                                             "--dump", Path(tag + "-dump.json")};
            // Only the first run records. The second reads this same file as its script, so
            // recording again would aim at its own input.
            if (record) args.insert(args.end(), {"--record", rec});
            return Run(args);
        };
        ASSERT_EQ(play(Shipped(c.scene, c.script), "played", true), 0);
        const std::string recorded = Read(rec);
        EXPECT_NE(recorded.find("select: "), std::string::npos) << recorded;
        if (std::string(c.scene) == "Level04") {
            EXPECT_NE(recorded.find("motion: "), std::string::npos) << recorded;
        }
        ASSERT_EQ(play(rec, "replayed", false), 0);
        // Two sessions that went wrong in the same way would also compare equal, so the played one
        // must first be shown to have won.
        EXPECT_NE(Read(Path("played-report.json")).find("\"won\""), std::string::npos);
        EXPECT_EQ(Read(Path("played-report.json")), Read(Path("replayed-report.json")));
        EXPECT_EQ(Read(Path("played-dump.json")), Read(Path("replayed-dump.json")));
        EXPECT_EQ(Read(Path("played-prefs.json")), Read(Path("replayed-prefs.json")));
    }
}

}  // namespace
