#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "ProgramRun.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"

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

// The record each shipped level writes: its place in the build list.
int RecordOf(const std::string& scene) {
    if (scene == "Level01") return 0;
    if (scene == "Level02") return 1;
    if (scene == "Level03") return 2;
    if (scene == "Level04") return 6;
    if (scene == "Tutorial01") return 3;
    if (scene == "Tutorial02") return 4;
    if (scene == "Tutorial03") return 5;
    if (scene == "Level05") return 7;
    if (scene == "Level06") return 8;
    if (scene == "Level07") return 9;
    if (scene == "Level08") return 10;
    if (scene == "Level09") return 11;
    if (scene == "Level10") return 12;
    if (scene == "Level11") return 13;
    if (scene == "Level12") return 14;
    if (scene == "Level13") return 15;
    if (scene == "Level14") return 16;
    if (scene == "Holiday02") return 20;
    if (scene == "Holiday03") return 21;
    if (scene == "Holiday05") return 23;
    if (scene == "Holiday07") return 25;
    if (scene == "Holiday09") return 27;
    if (scene == "Holiday11") return 29;
    if (scene == "Holiday12") return 30;
    return 18;  // the beach house, the holidays' first
}

std::ostream& operator<<(std::ostream& out, const Replay& r) { return out << r.scene << "/" << r.script; }

// A player who stops tapping sees the end on its own this long after the
// replay's last step at the latest.
constexpr double EndShownWithin = 30;

class LevelReplays : public PrankoProgram, public ::testing::WithParamInterface<Replay> {
protected:
    static std::string ScriptOf(const Replay& r) {
        return std::string(PRANKO_TEST_FIXTURES) + "/../replays/" + r.scene + "/" + r.script;
    }
    // Game time of the script's last step.
    static double LastStep(const Replay& r) {
        double last = 0;
        for (const YAML::Node& e : YAML::LoadFile(ScriptOf(r))) last = std::max(last, e["at"].as<double>());
        return last;
    }
    // The run's report; its last frame's scene goes to `dump`. The run lasts
    // until the level is decided and the player has waited a while after
    // the last step.
    nlohmann::json Play(const Replay& r) {
        const std::string report = Path("report.json");
        const double seconds = std::max(r.seconds, LastStep(r) + EndShownWithin);
        // Each replay starts as a fresh program would: no edition or level
        // left over from the one before.
        engine::ClassState::ResetAll();
        EXPECT_EQ(Run({"--headless", "--scene", r.scene, "--edition", std::to_string(r.edition), "--seconds",
                       std::to_string(seconds), "--seed", "1", "--script", ScriptOf(r), "--prefs",
                       Path("prefs.json"), "--report", report, "--dump", Path("dump.json")}),
                  0);
        dump = nlohmann::json::parse(Read(Path("dump.json")));
        return nlohmann::json::parse(Read(report));
    }
    static nlohmann::json PositionOf(const nlohmann::json& dump, const std::string& path) {
        for (auto& o : dump["objects"])
            if (o["path"] == path) return o["position"];
        ADD_FAILURE() << "no " << path << " in the dump";
        return {};
    }

    nlohmann::json dump;
};

// Full stars on the end panel for each result.
int StarsFor(const std::string& message) {
    if (message == "EXCELLENTMSG") return 3;
    if (message == "GOODJOBMSG") return 2;
    return message == "PASSMSG" ? 1 : 0;
}

// The replays that play the skill game at a guarded chest: the chest, and
// whether the player's mouse won it (its bar full) or lost it (run out).
struct SkillGame {
    const char* chest;
    bool won;
};
std::optional<SkillGame> SkillGameOf(const Replay& r) {
    if (std::string(r.scene) != "Level04") return std::nullopt;
    if (std::string(r.script) == "best.yaml") return SkillGame{"Zone03/Drawers", true};
    if (std::string(r.script) == "lost.yaml") return SkillGame{"Zone03/Drawers", false};
    return std::nullopt;
}

// The one warning a shipped replay may give: a script step that finds nothing
// to do is told and skipped, and the recorded timing keeps it.
bool ExpectedWarning(const Replay& r, const std::string& text) {
    return std::string(r.scene) == "Beach01" && std::string(r.script) != "caught.yaml" &&
           text.find("select: IT2_Egg: Pranko does not carry one; skipped") != std::string::npos;
}

TEST_P(LevelReplays, ReportsItsOutcome) {
    const Replay& r = GetParam();
    engine::LogCapture log;
    const nlohmann::json out = Play(r);
    // A player's log of a shipped level holds no errors, and no warnings but the expected.
    for (const engine::LogRecord& rec : log.records())
        if (rec.level == engine::LogLevel::Error ||
            (rec.level == engine::LogLevel::Warning && !ExpectedWarning(r, rec.text)))
            ADD_FAILURE() << engine::Log::LevelName(rec.level) << ": " << rec.text;
    EXPECT_EQ(out["result"], r.result);
    EXPECT_EQ(out["tricks_done"], r.tricks);
    EXPECT_GE(out["rating"].get<int>(), r.ratingLow);
    EXPECT_LE(out["rating"].get<int>(), r.ratingHigh);
    EXPECT_EQ(out["message_key"], r.message);
    if (r.caughtBy)
        EXPECT_EQ(out["caught_by"], r.caughtBy);
    else
        EXPECT_TRUE(out["caught_by"].is_null());

    // The level's record, stored under its own index (a missing record reads 0);
    // a won run must have written it.
    const nlohmann::json prefs = nlohmann::json::parse(Read(Path("prefs.json")));
    const std::string i = std::to_string(RecordOf(r.scene));
    const bool won = std::string(r.result) == "won";
    if (won) {
        EXPECT_TRUE(prefs.contains("LevelCompleted" + i));
    }
    EXPECT_EQ(prefs.value("LevelCompleted" + i, 0), won ? 1 : 0);
    EXPECT_EQ(prefs.value("TricksPlayed" + i, 0), r.tricks);
    EXPECT_EQ(prefs.value("RatingAchieved" + i, 0), out["rating"].get<int>());
    EXPECT_EQ(prefs.value("LevelPerfect" + i, 0), won && out["rating"].get<int>() >= 100 ? 1 : 0);

    // What the player sees: the end panel, come up without a tap, with the
    // stars its result earns.
    const nlohmann::json hud = Fields(dump, "HUD", "HUD");
    EXPECT_EQ(hud["EndPanelShown"], true) << "no end panel " << EndShownWithin << " s after the last step";
    EXPECT_EQ(hud["EndPanelStars"], StarsFor(r.message));
    EXPECT_EQ(Fields(dump, "GameInfo", "GameInfo")["GameEnded"], true);
    if (const std::optional<SkillGame> game = SkillGameOf(r)) {
        // The game is over and its bar stands where it ended: full or run out.
        const nlohmann::json bar = Fields(dump, game->chest, "DexterityComponent");
        const double done = bar["PercentageDone"].get<double>();
        if (game->won)
            EXPECT_GE(done, 85) << "the bar did not fill";
        else
            EXPECT_LE(done, 10) << "the bar did not run out";
    }
    if (r.caughtBy) {
        // The catcher has played his hit, Pranko inside it (his own figure
        // out of sight), standing where he was caught.
        EXPECT_EQ(Fields(dump, r.caughtBy, r.caughtBy)["IsPlayingPrankoHit"], true);
        EXPECT_EQ(Fields(dump, "Pranko", "PawnAnimationController")["Hidden"], true);
        const nlohmann::json at = Fields(dump, "GameInfo", "GameInfo")["CaughtAt"];
        const nlohmann::json now = PositionOf(dump, "Pranko");
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(now[k].get<double>(), at[k].get<double>(), 1e-4) << "Pranko moved after the catch";
    }
}

// Game time for each run: a little past the moment the level is decided. Every
// level opens with its episode intro (7 s), which holds the clock and the cast.
INSTANTIATE_TEST_SUITE_P(
    Shipped, LevelReplays,
    ::testing::Values(Replay{"Level01", "best.yaml", 69, "won", 3, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level01", "fewest.yaml", 71, "won", 2, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level01", "caught.yaml", 19, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level02", "best.yaml", 172, "won", 5, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level02", "fewest.yaml", 193, "won", 4, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level02", "caught.yaml", 27, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level03", "best.yaml", 202, "won", 5, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level03", "fewest.yaml", 117, "won", 4, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level03", "caught.yaml", 27, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level03", "timeout.yaml", 372, "time-up", 0, 0, 0, "TIMEUPMSG", nullptr},
                      // Too slow with the cactus: the radio is mended, not counted.
                      Replay{"Level03", "slow.yaml", 160, "lost", 2, 30, 59, "FAIL2MSG", nullptr},
                      Replay{"Level04", "best.yaml", 125, "won", 5, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level04", "fewest.yaml", 135, "won", 4, 60, 99, "GOODJOBMSG", nullptr},
                      // Running past the dog: it barks, and Grumbold comes.
                      Replay{"Level04", "caught.yaml", 40, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      // The skill game lost by the mouse: the chest rattles, and Grumbold comes.
                      Replay{"Level04", "lost.yaml", 50, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      // The lessons: the last step wins at once with every trick and the full rating.
                      Replay{"Tutorial01", "best.yaml", 75, "won", 3, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Tutorial01", "caught.yaml", 30, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Tutorial02", "best.yaml", 60, "won", 4, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Tutorial02", "caught.yaml", 25, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      // Running past the sleeping dog: it barks, Grumbold comes.
                      Replay{"Tutorial03", "best.yaml", 55, "won", 4, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Tutorial03", "caught.yaml", 30, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level05", "best.yaml", 140, "won", 5, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level05", "fewest.yaml", 147, "won", 4, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level05", "caught.yaml", 20, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level05", "timeout.yaml", 552, "time-up", 0, 0, 0, "TIMEUPMSG", nullptr},
                      // The lamp is mended with the hammer fetched from the workshop before he washes.
                      Replay{"Level06", "best.yaml", 153, "won", 5, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level06", "fewest.yaml", 118, "won", 4, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level06", "caught.yaml", 20, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level06", "timeout.yaml", 552, "time-up", 0, 0, 0, "TIMEUPMSG", nullptr},
                      // The bathroom while Mother dozes; awake, she catches him there.
                      Replay{"Level07", "best.yaml", 69, "won", 3, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level07", "fewest.yaml", 71, "won", 2, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level07", "caught.yaml", 50, "lost", 0, 0, 0, "FAIL2MSG", "Mother"},
                      Replay{"Level08", "best.yaml", 150, "won", 6, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level08", "fewest.yaml", 158, "won", 5, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level08", "caught.yaml", 45, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level08", "timeout.yaml", 612, "time-up", 0, 0, 0, "TIMEUPMSG", nullptr},
                      Replay{"Level09", "best.yaml", 90, "won", 6, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level09", "fewest.yaml", 92, "won", 5, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level09", "caught.yaml", 40, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level09", "timeout.yaml", 612, "time-up", 0, 0, 0, "TIMEUPMSG", nullptr},
                      Replay{"Level10", "best.yaml", 129, "won", 7, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level10", "fewest.yaml", 135, "won", 6, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level10", "caught.yaml", 45, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level10", "timeout.yaml", 612, "time-up", 0, 0, 0, "TIMEUPMSG", nullptr},
                      Replay{"Level11", "best.yaml", 147, "won", 7, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level11", "fewest.yaml", 153, "won", 6, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level11", "caught.yaml", 20, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      Replay{"Level11", "timeout.yaml", 672, "time-up", 0, 0, 0, "TIMEUPMSG", nullptr},
                      // The oven is mended with the wrench from the store before he rides his bicycle.
                      Replay{"Level12", "best.yaml", 152, "won", 7, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level12", "fewest.yaml", 116, "won", 5, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level12", "caught.yaml", 20, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      // Two rounds of his day; the lantern is mended with the hammer from the watch room.
                      Replay{"Level13", "best.yaml", 176, "won", 8, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level13", "fewest.yaml", 152, "won", 6, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level13", "caught.yaml", 20, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      // Two rounds of his day; the lamp is mended with the hammer from the workshop.
                      Replay{"Level14", "best.yaml", 200, "won", 8, 100, 100, "EXCELLENTMSG", nullptr},
                      Replay{"Level14", "fewest.yaml", 185, "won", 6, 60, 99, "GOODJOBMSG", nullptr},
                      Replay{"Level14", "caught.yaml", 20, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold"},
                      // Every trick, never a freak-out: 4 x 90 / 4, and no bonus.
                      Replay{"Beach01", "best.yaml", 137, "won", 4, 90, 90, "GOODJOBMSG", nullptr, 2},
                      Replay{"Beach01", "fewest.yaml", 117, "won", 3, 60, 99, "GOODJOBMSG", nullptr, 2},
                      Replay{"Beach01", "caught.yaml", 27, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold", 2},
                      // Every trick, never a freak-out: 4 x 90 / 4.
                      Replay{"Holiday02", "best.yaml", 130, "won", 4, 90, 90, "GOODJOBMSG", nullptr, 2},
                      Replay{"Holiday02", "fewest.yaml", 118, "won", 3, 60, 99, "GOODJOBMSG", nullptr, 2},
                      Replay{"Holiday02", "caught.yaml", 20, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold", 2},
                      // Every trick, the nailed ski run last but one: 5 x 90 / 5.
                      Replay{"Holiday03", "best.yaml", 106, "won", 5, 90, 90, "GOODJOBMSG", nullptr, 2},
                      Replay{"Holiday03", "fewest.yaml", 106, "won", 4, 60, 99, "GOODJOBMSG", nullptr, 2},
                      Replay{"Holiday03", "caught.yaml", 42, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold", 2},
                      // Every trick, the skates first: out of the window and back by the lobby.
                      Replay{"Holiday05", "best.yaml", 112, "won", 5, 90, 90, "GOODJOBMSG", nullptr, 2},
                      // Four of five, crossing the lobby behind him while he hurries back from his fall.
                      Replay{"Holiday05", "fewest.yaml", 123, "won", 4, 60, 99, "GOODJOBMSG", nullptr, 2},
                      Replay{"Holiday05", "caught.yaml", 50, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold", 2},
                      // Every trick, the sprung board throwing him into the awning.
                      Replay{"Holiday07", "best.yaml", 106, "won", 6, 90, 90, "GOODJOBMSG", nullptr, 2},
                      // Five of six, ended by the finish button.
                      Replay{"Holiday07", "fewest.yaml", 104, "won", 5, 60, 99, "GOODJOBMSG", nullptr, 2},
                      Replay{"Holiday07", "caught.yaml", 45, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold", 2},
                      // Every trick, the fed parrot's ledge among them: he slips off it into the pool.
                      Replay{"Holiday09", "best.yaml", 120, "won", 7, 90, 90, "GOODJOBMSG", nullptr, 2},
                      // Six of seven, ended by the finish button.
                      Replay{"Holiday09", "fewest.yaml", 113, "won", 6, 60, 99, "GOODJOBMSG", nullptr, 2},
                      Replay{"Holiday09", "caught.yaml", 24, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold", 2},
                      // Every trick, the holed rowing boat and the life boat's loose davits among them.
                      Replay{"Holiday11", "best.yaml", 135, "won", 7, 90, 90, "GOODJOBMSG", nullptr, 2},
                      // Five of seven, ended by the finish button.
                      Replay{"Holiday11", "fewest.yaml", 115, "won", 5, 60, 99, "GOODJOBMSG", nullptr, 2},
                      // Caught from the life boat.
                      Replay{"Holiday11", "caught.yaml", 40, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold", 2},
                      // Every trick, the throne's bangers and the sticky gong stick among them.
                      Replay{"Holiday12", "best.yaml", 145, "won", 8, 90, 90, "GOODJOBMSG", nullptr, 2},
                      // Six of eight, ended by the finish button.
                      Replay{"Holiday12", "fewest.yaml", 125, "won", 6, 60, 99, "GOODJOBMSG", nullptr, 2},
                      Replay{"Holiday12", "caught.yaml", 40, "lost", 0, 0, 0, "FAIL2MSG", "Grumbold", 2}),
    [](const ::testing::TestParamInfo<Replay>& info) {
        std::string name = std::string(info.param.scene) + "_" + info.param.script;
        return name.substr(0, name.find('.'));
    });

}  // namespace
