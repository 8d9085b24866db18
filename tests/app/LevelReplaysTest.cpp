#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>

#include "ProgramRun.h"

using apptest::PrankoProgram;

namespace {

// One replay of a shipped level: the script under tests/replays/<Scene>/ and
// what its run must report.
struct Replay {
    const char* scene;
    const char* script;
    double seconds;
    const char* result;
    int tricks;
    int ratingLow, ratingHigh;
    const char* message;
    const char* caughtBy;  // nullptr: not caught
    int edition = 1;
};

std::ostream& operator<<(std::ostream& out, const Replay& r) { return out << r.scene << "/" << r.script; }

class LevelReplays : public PrankoProgram, public ::testing::WithParamInterface<Replay> {
protected:
    nlohmann::json Play(const Replay& r) {
        const std::string script = std::string(PRANKO_TEST_FIXTURES) + "/../replays/" + r.scene + "/" + r.script;
        const std::string report = Path("report.json");
        EXPECT_EQ(Run({"--headless", "--scene", r.scene, "--edition", std::to_string(r.edition), "--seconds",
                       std::to_string(r.seconds), "--seed", "1", "--script", script, "--prefs", Path("prefs.json"),
                       "--report", report}),
                  0);
        return nlohmann::json::parse(Read(report));
    }
};

TEST_P(LevelReplays, ReportsItsOutcome) {
    const Replay& r = GetParam();
    const nlohmann::json out = Play(r);
    EXPECT_EQ(out["result"], r.result);
    EXPECT_EQ(out["tricks_done"], r.tricks);
    EXPECT_GE(out["rating"].get<int>(), r.ratingLow);
    EXPECT_LE(out["rating"].get<int>(), r.ratingHigh);
    EXPECT_EQ(out["message_key"], r.message);
    if (r.caughtBy)
        EXPECT_EQ(out["caught_by"], r.caughtBy);
    else
        EXPECT_TRUE(out["caught_by"].is_null());
}

// Game time for each run: a little past the moment the level is decided.
INSTANTIATE_TEST_SUITE_P(
    Shipped, LevelReplays,
    ::testing::Values(Replay{"Level01", "best.yaml", 62, "won", 3, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level01", "fewest.yaml", 64, "won", 2, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level01", "caught.yaml", 12, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level02", "best.yaml", 165, "won", 5, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level02", "fewest.yaml", 186, "won", 4, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level02", "caught.yaml", 20, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level03", "best.yaml", 195, "won", 5, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level03", "fewest.yaml", 110, "won", 4, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level03", "caught.yaml", 20, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level03", "timeout.yaml", 365, "time-up", 0, 0, 0, "TIMEUPMSG", nullptr},
                      Replay{"Beach01", "best.yaml", 130, "won", 4, 100, 100, "EXCELLENTMSG", nullptr, 2},
                      Replay{"Beach01", "fewest.yaml", 110, "won", 3, 60, 99, "GOODJOBMSG", nullptr, 2},
                      Replay{"Beach01", "caught.yaml", 20, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold", 2}),
    [](const ::testing::TestParamInfo<Replay>& info) {
        std::string name = std::string(info.param.scene) + "_" + info.param.script;
        return name.substr(0, name.find('.'));
    });

}  // namespace
