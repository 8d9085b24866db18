#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <yaml-cpp/yaml.h>

#include <string>

#include "ProgramRun.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"

namespace {

class KeyboardMenu : public apptest::PrankoProgram {
protected:
    KeyboardMenu() : PrankoProgram("pranko-keyboard") {}
    nlohmann::json Report(const std::string& script, const char* seconds) {
        const std::string report = Path("report.json");
        EXPECT_EQ(Run({"--headless", "--scene", "Entry", "--seconds", seconds, "--script", script, "--report", report}), 0);
        return nlohmann::json::parse(Read(report));
    }
};

// Return past the intro, Down and Return on Play, Up to Start and Return,
// Space past the episode intro: the first level runs its clock. The game
// controller's d-pad and X do the same.
TEST_F(KeyboardMenu, ReachesTheFirstLevelWithoutTheMouse) {
    for (const char* script : {"KeyboardRound.yaml", "GamepadRound.yaml"}) {
        const nlohmann::json r = Report(std::string(PRANKO_TEST_FIXTURES) + "/frontend/Scripts/" + script, "4");
        EXPECT_EQ(r["scene"], "Level01") << script;
        EXPECT_LT(r["clock"].get<double>(), 480) << script << ": the episode intro is still up";
    }
}

TEST_F(KeyboardMenu, AScriptedControllerButtonOrStickMustBeOneItKnows) {
    for (const char* step : {"pad: Y", "pad: [1]", "pad: A\n  path: [[0.1, 5, 5]]", "pad: A\n  button: 1", "stick: [1.5, 0]",
                             "stick: [0.5]", "stick: up", "stick: [0, 0]\n  hold: 1"}) {
        const std::string script = Write("pad.yaml", std::string("- at: 0.5\n  ") + step + "\n");
        EXPECT_EQ(Run({"--headless", "--scene", "Entry", "--seconds", "1", "--script", script}), 1) << step;
    }
}

// The whole way with a game controller: its buttons through the menus, the
// stick to carry the pointer and A to tap, every trick of the first level.
// Each tap names what it must land on, so a stick that drifts is a warning.
// Recorded, the session replays to the same end.
TEST_F(KeyboardMenu, WinsTheFirstLevelWithAControllerOnly) {
    const std::string script = std::string(PRANKO_TEST_FIXTURES) + "/../replays/Level01/gamepad.yaml";
    for (const YAML::Node& e : YAML::LoadFile(script))
        EXPECT_TRUE(e["pad"] || e["stick"]) << "line " << e.Mark().line + 1 << " is not the controller's";

    struct Run {
        nlohmann::json report, dump;
    };
    auto play = [&](const std::string& file, const std::vector<std::string>& more) {
        engine::ClassState::ResetAll();
        std::vector<std::string> args = {"--headless", "--scene", "Entry", "--seconds", "70", "--seed", "1",
                                         "--script", file, "--prefs", Path("prefs.json"), "--report", Path("report.json"),
                                         "--dump", Path("dump.json")};
        args.insert(args.end(), more.begin(), more.end());
        EXPECT_EQ(PrankoProgram::Run(args), 0) << file;
        return Run{nlohmann::json::parse(Read(Path("report.json"))), nlohmann::json::parse(Read(Path("dump.json")))};
    };
    engine::LogCapture log;
    const Run played = play(script, {"--record", Path("rec.yaml")});
    for (const engine::LogRecord& rec : log.records())
        if (rec.level >= engine::LogLevel::Warning) ADD_FAILURE() << rec.text;
    EXPECT_EQ(played.report["scene"], "Level01");
    EXPECT_EQ(played.report["result"], "won");
    EXPECT_EQ(played.report["tricks_done"], 3);
    EXPECT_EQ(played.report["rating"], 100);
    EXPECT_EQ(Fields(played.dump, "HUD", "HUD")["EndPanelShown"], true);
    EXPECT_EQ(Fields(played.dump, "HUD", "HUD")["EndPanelStars"], 3);

    const std::string recording = Read(Path("rec.yaml"));
    EXPECT_NE(recording.find("stick: ["), std::string::npos) << recording;
    const Run again = play(Path("rec.yaml"), {});
    for (const char* field : {"result", "tricks_done", "rating", "clock", "game_time"})
        EXPECT_EQ(again.report[field], played.report[field]) << field;
}

// The back key on the main menu asks whether to quit; Return says yes, the
// back key no.
TEST_F(KeyboardMenu, TheQuitQuestionIsAnsweredWithReturnOrTheBackKey) {
    struct Case {
        const char* answer;
        bool quits;
    };
    for (const Case c : {Case{"Return", true}, Case{"Escape", false}}) {
        const std::string script = Write("quit.yaml", std::string("- {at: 0.5, key: Return}\n"
                                                                  "- {at: 1.0, key: Escape}\n"
                                                                  "- {at: 1.5, key: ") +
                                                          c.answer + "}\n");
        const nlohmann::json r = Report(script, "3");
        EXPECT_EQ(r["scene"], "Entry") << c.answer;
        EXPECT_EQ(r["game_time"].get<double>() < 2.5, c.quits) << c.answer << ": " << r["game_time"];
    }
}

}  // namespace
