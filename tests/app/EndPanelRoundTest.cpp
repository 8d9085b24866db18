#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "WonRound.h"

using apptest::WonRound;

namespace {

// By this time the won level shows its end panel (classic mode).
constexpr double PanelShown = 27;
// Its buttons on the 800 x 600 screen.
constexpr int OkX = 490, RestartX = 310, ButtonY = 370;

// The whole round of a player: the menu, the first level won, OK on the end
// panel (no pause menu, no back key), and the selection shows the record.
TEST_F(WonRound, OkOnTheEndPanelReturnsToTheMenuWithTheLevelPassed) {
    const std::string content = WonContent();
    YAML::Emitter script;
    script << YAML::BeginSeq;
    WinFirstLevel(script);
    ScreenTap(script, PanelShown, OkX, ButtonY);
    script << YAML::EndSeq;
    const std::string scriptFile = Write("won/ok.yaml", script.c_str());

    const std::string dump = Path("dump.json"), prefs = Path("prefs.json");
    ASSERT_EQ(Run({"--headless", "--seconds", "29", "--content", content, "--script", scriptFile, "--dump", dump,
                   "--prefs", prefs}),
              0);
    const auto d = nlohmann::json::parse(Read(dump));
    EXPECT_EQ(d["scene"], "Entry");
    EXPECT_TRUE(Active(d, "LevelSelection")) << "OK opens the level selection";
    EXPECT_FALSE(Active(d, "MainMenu"));
    const auto card = Fields(d, "LevelSelection/Cards/Card1", "ControlRadioButton");
    EXPECT_EQ(card["TextString"], "60%") << "the best rating on the card";
    const std::string stored = nlohmann::json::parse(Read(prefs)).dump();
    EXPECT_NE(stored.find("\"LevelCompleted0\":1"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"RatingAchieved0\":60"), std::string::npos) << stored;
}

// Restart on the end panel plays the same level again from its start: the
// record of the won round stays, the new round runs.
TEST_F(WonRound, RestartOnTheEndPanelReloadsTheLevel) {
    const std::string content = WonContent();
    YAML::Emitter script;
    script << YAML::BeginSeq;
    WinFirstLevel(script);
    ScreenTap(script, PanelShown, RestartX, ButtonY);
    script << YAML::EndSeq;
    const std::string scriptFile = Write("won/restart.yaml", script.c_str());

    const std::string report = Path("report.json"), prefs = Path("prefs.json");
    ASSERT_EQ(Run({"--headless", "--seconds", "29", "--content", content, "--script", scriptFile, "--report", report,
                   "--prefs", prefs}),
              0);
    const auto r = nlohmann::json::parse(Read(report));
    EXPECT_EQ(r["scene"], "Level01") << r.dump();
    EXPECT_EQ(r["result"], "running") << r.dump();
    const std::string stored = nlohmann::json::parse(Read(prefs)).dump();
    EXPECT_NE(stored.find("\"LevelCompleted0\":1"), std::string::npos) << stored;

    // Without the tap the round stays over: the restart is what made it run.
    YAML::Emitter idle;
    idle << YAML::BeginSeq;
    WinFirstLevel(idle);
    idle << YAML::EndSeq;
    ASSERT_EQ(Run({"--headless", "--seconds", "29", "--content", content, "--script",
                   Write("won/idle.yaml", idle.c_str()), "--report", report, "--prefs", Path("p2.json")}),
              0);
    EXPECT_EQ(nlohmann::json::parse(Read(report))["result"], "won") << Read(report);
}

// The tap that ends the level's intro only ends it: laid on the fridge, it
// does not send Pranko there, whichever of the two reads the tap first.
TEST_F(WonRound, TheTapThatSkipsTheIntroIsNotPrankosFirstTap) {
    const std::string content = WonContent(true);
    auto positionAfter = [&](const std::string& skip) {
        YAML::Emitter script;
        script << YAML::BeginSeq;
        ScreenTap(script, 0.5, 400, 300);
        ScreenTap(script, 1.0, 200, 207);
        ScreenTap(script, 1.2, 291, 134);
        ScreenTap(script, 1.5, 672, 534);
        script << YAML::Flow << YAML::BeginMap << YAML::Key << "at" << YAML::Value << LevelStart + 1 << YAML::Key
               << "tap" << YAML::Value << skip << YAML::EndMap;
        script << YAML::EndSeq;
        const std::string dump = Path("dump.json");
        EXPECT_EQ(Run({"--headless", "--seconds", "8", "--content", content, "--script",
                       Write("won/skip.yaml", script.c_str()), "--dump", dump, "--prefs", Path("prefs.json")}),
                  0);
        const auto d = nlohmann::json::parse(Read(dump));
        EXPECT_EQ(d["scene"], "Level01");
        for (auto& o : d["objects"])
            if (o["path"] == "Pranko") return o["position"];
        ADD_FAILURE() << "no Pranko";
        return nlohmann::json();
    };
    EXPECT_EQ(positionAfter("@Zone01/Fridge"), positionAfter("@Zone02/Armchair"));
}

}  // namespace
