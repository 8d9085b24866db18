#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "ProgramRun.h"

namespace {

class KeyboardMenu : public apptest::PrankoProgram {
protected:
    KeyboardMenu() : PrankoProgram("pranko-keyboard") {}
    nlohmann::json Report(const std::string& script, const char* seconds) {
        const std::string report = Path("report.json");
        EXPECT_EQ(Run({"--headless", "--seconds", seconds, "--script", script, "--report", report}), 0);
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

TEST_F(KeyboardMenu, AScriptedControllerButtonMustBeOneItKnows) {
    for (const char* button : {"A", "Y", "[1]"}) {
        const std::string script = Write("pad.yaml", std::string("- at: 0.5\n  pad: ") + button + "\n");
        EXPECT_EQ(Run({"--headless", "--seconds", "1", "--script", script}), 1) << button;
    }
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
