#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "ProgramRun.h"

using apptest::PrankoProgram;

namespace {

// The catch house: Grumbold waits in the kitchen, then walks into the living
// room. Wherever Pranko is caught on his way, he stays there, Grumbold comes
// to him and plays the hit, and the end panel follows without a tap.
class CatchHouseRun : public PrankoProgram {
protected:
    static std::string Fixture() { return std::string(PRANKO_TEST_FIXTURES) + "/catches"; }
    // `content` holds the scene (the fixture's unless a test writes its own).
    void Play(const std::string& script, double seconds, const std::string& content = Fixture()) {
        const std::string fixture = Fixture();
        ASSERT_EQ(Run({"--headless", "--content", content, "--scene", "CatchHouse", "--seconds",
                       std::to_string(seconds), "--seed", "3", "--script", fixture + "/" + script, "--prefs",
                       Path("prefs.json"), "--report", Path("report.json"), "--dump", Path("dump.json")}),
                  0);
        report = nlohmann::json::parse(Read(Path("report.json")));
        dump = nlohmann::json::parse(Read(Path("dump.json")));
    }
    double PrankoX() const {
        for (auto& o : dump["objects"])
            if (o["path"] == "Pranko") return o["position"][0].get<double>();
        ADD_FAILURE() << "no Pranko";
        return 0;
    }

    nlohmann::json report, dump;
};

TEST_F(CatchHouseRun, CaughtOnHisWayPrankoStaysAndTheHitAndThePanelFollow) {
    const struct {
        const char* script;
        const char* how;
        double fromX, toX;  // where the catch must find him
    } cases[] = {
        // Out of the kitchen door, not at the far end he was heading for.
        {"door.yaml", "coming out of a door", 3.2, 3.4},
        // Between the two ends of his run, not at one of them.
        {"running.yaml", "running", -1.3, 0.9},
    };
    for (const auto& c : cases) {
        Play(c.script, 40);
        EXPECT_EQ(report["result"], "lost") << c.how;
        EXPECT_EQ(report["caught_by"], "Grumbold") << c.how;
        EXPECT_EQ(report["tricks_done"], 0) << c.how;
        const nlohmann::json game = Fields(dump, "GameInfo", "GameInfo");
        const double caughtX = game["CaughtAt"][0].get<double>();
        EXPECT_GT(caughtX, c.fromX) << c.how;
        EXPECT_LT(caughtX, c.toX) << c.how;
        EXPECT_NEAR(PrankoX(), caughtX, 1e-4) << c.how << ": he moved after the catch";
        EXPECT_EQ(Fields(dump, "Grumbold", "Grumbold")["IsPlayingPrankoHit"], true) << c.how;
        EXPECT_EQ(Fields(dump, "Pranko", "PawnAnimationController")["Hidden"], true)
            << c.how << ": Pranko is drawn inside the hit, not beside it";
        EXPECT_EQ(game["GameEnded"], true) << c.how;
        EXPECT_EQ(Fields(dump, "HUD", "HUD")["EndPanelShown"], true) << c.how;
    }
}

// The time runs out while Pranko is inside the first door on his way to the
// kitchen: he comes out, plays his finish where he came out and goes no
// further; the panel says the time is up.
TEST_F(CatchHouseRun, TimeUpInsideADoorEndsWherePrankoComesOut) {
    std::string scene = Read(Fixture() + "/Scenes/CatchHouse.yaml");
    const std::string referee = "      - type: GameInfo\n";
    ASSERT_NE(scene.find(referee), std::string::npos);
    // 4.8 s on the clock: less than a second is left 3.8 s in, while he is in the door.
    scene.insert(scene.find(referee) + referee.size(), "        TimeMinutes: 0.08\n");
    Write("timed/Scenes/CatchHouse.yaml", scene);
    Write("timed/BuildScenes.yaml", Read(Fixture() + "/BuildScenes.yaml"));
    Play("door.yaml", 40, Path("timed"));
    EXPECT_EQ(report["result"], "time-up");
    EXPECT_EQ(report["message_key"], "TIMEUPMSG");
    EXPECT_TRUE(report["caught_by"].is_null()) << "nobody walks on into Grumbold's kitchen";
    EXPECT_EQ(Fields(dump, "Pranko", "Pranko")["Zone"], "@Zone02");
    EXPECT_LT(PrankoX(), -0.5) << "he stays by the door he came out of";
    EXPECT_EQ(Fields(dump, "GameInfo", "GameInfo")["GameEnded"], true);
    const nlohmann::json hud = Fields(dump, "HUD", "HUD");
    EXPECT_EQ(hud["EndPanelShown"], true);
    EXPECT_EQ(hud["EndPanelStars"], 0);
}

}  // namespace
