#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "ProgramRun.h"
#include "engine/core/ClassState.h"

using apptest::PrankoProgram;

namespace {

// What the player sees of the holiday levels' own behaviours, midway through
// their winning replays.
class HolidayMoments : public PrankoProgram {
protected:
    nlohmann::json DumpAt(const std::string& scene, double seconds, const std::string& replay = "best.yaml") {
        engine::ClassState::ResetAll();
        const std::string script = std::string(PRANKO_TEST_FIXTURES) + "/../replays/" + scene + "/" + replay;
        EXPECT_EQ(Run({"--headless", "--scene", scene, "--edition", "2", "--seconds", std::to_string(seconds), "--seed",
                       "1", "--script", script, "--prefs", Path("prefs.json"), "--report", Path("report.json"),
                       "--dump", Path("dump.json")}),
                  0);
        return nlohmann::json::parse(Read(Path("dump.json")));
    }
    // Whether the item's pick box takes taps.
    static bool Pickable(const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path)
                for (const auto& c : o["components"])
                    if (c["type"] == "BoxCollider") return c["enabled"].get<bool>();
        ADD_FAILURE() << "no " << path << " with a pick box";
        return false;
    }
};

// The loosened rail goes over with Grumbold and stands again once his
// sequence is over.
TEST_F(HolidayMoments, TheShipsRailGoesOverWithGrumboldAndStandsAgain) {
    const nlohmann::json falling = DumpAt("Holiday02", 120.6);
    EXPECT_EQ(Fields(falling, "Zone06/ShipRail", "TrickItem")["IsHidden"], true);
    EXPECT_EQ(Fields(falling, "Grumbold/Bridge", "Level202Behavior")["ToggleBridgeLook"], true);
    const nlohmann::json after = DumpAt("Holiday02", 124);
    EXPECT_EQ(Fields(after, "Zone06/ShipRail", "TrickItem")["IsHidden"], false);
    EXPECT_EQ(Fields(after, "Grumbold/Bridge", "Level202Behavior")["ToggleBridgeLook"], false);
}

// The nail in his skis does not keep him off the slope: the run carries him
// down it and back up, and leaves him where he put them on.
TEST_F(HolidayMoments, TheNailedSkiRunCrossesTheSlopeAndEndsAtTheSkis) {
    const nlohmann::json running = DumpAt("Holiday03", 80);
    EXPECT_EQ(Fields(running, "Grumbold/Slope", "SkiBehavior")["CurrentAnimation"], "SkiNail");
    const double start = Fields(running, "Grumbold/Slope", "SkiBehavior")["OriginalPosition"][0].get<double>();
    double x = 0;
    for (auto& o : running["objects"])
        if (o["path"] == "Grumbold") x = o["position"][0].get<double>();
    EXPECT_GT(std::abs(x - start), 1.0) << "he is off down the slope";
    const nlohmann::json after = DumpAt("Holiday03", 86);
    for (auto& o : after["objects"])
        if (o["path"] == "Grumbold") x = o["position"][0].get<double>();
    EXPECT_NEAR(x, start, 1e-4) << "back at his skis";
}

// The oiled skates: he rolls out of his window and is out of sight, comes
// back in by the lobby, gets his breath there, and the skates stand by his
// bed again, put right, once he has shouted.
TEST_F(HolidayMoments, TheSkaterGoesOutOfTheWindowAndComesBackByTheLobby) {
    struct Moment {
        double at;
        const char* state;
        bool grumboldHidden, skatesHidden;
    };
    for (const Moment& m : {Moment{65.5, "ESS_Fall", true, true}, Moment{67.8, "ESS_ComeBack", false, true},
                            Moment{69, "ESS_Breath", false, true}, Moment{72, "ESS_Final", false, false}}) {
        SCOPED_TRACE(m.at);
        const nlohmann::json d = DumpAt("Holiday05", m.at);
        EXPECT_EQ(Fields(d, "Grumbold/Skater", "RollerSkaterBehavior")["State"], m.state);
        EXPECT_EQ(Fields(d, "Grumbold", "PawnAnimationController")["Hidden"], m.grumboldHidden);
        EXPECT_EQ(Fields(d, "Zone06/RollerSkates", "TrickItem")["IsHidden"], m.skatesHidden);
        if (std::string(m.state) == "ESS_ComeBack" || std::string(m.state) == "ESS_Breath") {
            EXPECT_EQ(Fields(d, "Grumbold", "Grumbold")["Zone"], "@Zone02") << "in by the lobby";
        }
    }
}

// The sprung board throws him into the awning: the board is gone while he
// flies, the awning is down while he falls with it, and climbing out he
// leaves the pole knocked over.
TEST_F(HolidayMoments, TheSprungBoardBringsDownTheAwningAndItsPole) {
    struct Moment {
        double at;
        const char* animation;
        bool boardHidden, awningHidden, poleStanding;
    };
    for (const Moment& m : {Moment{69, "PoolSpring", true, false, true}, Moment{69.6, "PoolAwningFall", false, true, true},
                            Moment{70.5, "PoolGetOut", false, false, false}}) {
        SCOPED_TRACE(m.at);
        const nlohmann::json d = DumpAt("Holiday07", m.at);
        EXPECT_EQ(Fields(d, "Grumbold/Pool", "PoolJumpBehavior")["CurrentAnimation"], m.animation);
        EXPECT_EQ(Fields(d, "Zone01/PoolBoard", "TrickItem")["IsHidden"], m.boardHidden);
        EXPECT_EQ(Fields(d, "Zone01/PoolAwning", "Item")["IsHidden"], m.awningHidden);
        EXPECT_EQ(Active(d, "Zone01/Pole"), m.poleStanding);
    }
}

// The parrot's ledge: walking to it he is put up on it, the slip on the
// droppings brings him down into the pool, and walking on to the throne he
// is back on the courtyard's floor line.
TEST_F(HolidayMoments, TheLedgeTakesHimUpAndTheSlipBringsHimDown) {
    auto grumbold = [](const nlohmann::json& d) {
        for (auto& o : d["objects"])
            if (o["path"] == "Grumbold") return o["position"];
        return nlohmann::json();
    };
    const nlohmann::json up = DumpAt("Holiday09", 62);
    EXPECT_NEAR(grumbold(up)[1].get<double>(), 0.3, 0.05) << "on the ledge";
    EXPECT_NEAR(Fields(up, "Grumbold", "Grumbold")["PlayerHeightDelta"].get<double>(), 1.5, 1e-6);
    const nlohmann::json falling = DumpAt("Holiday09", 63.6);
    EXPECT_EQ(Fields(falling, "Grumbold/Fall", "ParrotLedgeFallBehavior")["IsInFallAnimation"], true);
    EXPECT_LT(grumbold(falling)[1].get<double>(), 0.25) << "on his way down";
    const nlohmann::json down = DumpAt("Holiday09", 68);
    EXPECT_NEAR(grumbold(down)[1].get<double>(), -1.2, 0.05);
    EXPECT_NEAR(Fields(down, "Grumbold", "Grumbold")["PlayerHeightDelta"].get<double>(), 0, 1e-6);
}

// A rigged throne takes no second trick: its pick box is off from the rigging
// until Grumbold has sat on it and it has been put right.
TEST_F(HolidayMoments, TheRiggedThroneCannotBePickedUntilHeHasSatOnIt) {
    const nlohmann::json rigged = DumpAt("Holiday12", 65);
    EXPECT_EQ(Fields(rigged, "Zone01/AztecThrone", "TrickItem")["Tricked"], true);
    EXPECT_FALSE(Pickable(rigged, "Zone01/AztecThrone"));
    const nlohmann::json after = DumpAt("Holiday12", 85);
    EXPECT_EQ(Fields(after, "Zone01/AztecThrone", "TrickItem")["GotTricked"], true);
    EXPECT_TRUE(Pickable(after, "Zone01/AztecThrone"));
}

// The holed rowing boat goes under with him and comes back holed, its pick
// box off for the rest of the trip.
TEST_F(HolidayMoments, TheHoledBoatGoesUnderWithHimAndTakesNoSecondTrick) {
    const nlohmann::json falling = DumpAt("Holiday11", 69.5);
    EXPECT_EQ(Fields(falling, "Grumbold/Ferry", "Level211Behavior")["CurrentAnimation"], "FallBoat");
    EXPECT_EQ(Fields(falling, "Zone01/Boat", "TrickItem")["IsHidden"], true);
    const nlohmann::json after = DumpAt("Holiday11", 76);
    EXPECT_EQ(Fields(after, "Zone01/Boat", "TrickItem")["IsHidden"], false);
    EXPECT_EQ(Fields(after, "Zone01/Boat", "TrickItem")["IdleNormal"], "N2TrickItemIdleFuckedup");
    EXPECT_FALSE(Pickable(after, "Zone01/Boat"));
}

// Caught while he sits in the life boat, which his use hides: it is in view
// when the end panel comes up.
TEST_F(HolidayMoments, ACatchFromTheLifeBoatLeavesItInView) {
    const nlohmann::json end = DumpAt("Holiday11", 40, "caught.yaml");
    EXPECT_EQ(Fields(end, "Grumbold/LifeBoatWatch", "Level211LifeBoatBehavior")["CaughtPranko"], true);
    EXPECT_EQ(Fields(end, "Zone05/LifeBoat", "TrickItem")["IsHidden"], false);
}

}  // namespace
