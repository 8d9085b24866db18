/*
 * Checks that content mistakes in a scene are found without playing it. Each test builds a small
 * scene by hand, runs engine::ReferenceCheck::Run on it without stepping a frame, and in most
 * places looks for a fragment in the returned problem texts, so their wording is part of what is
 * tested. The larger tests are tables in which a null problem means that nothing of that kind may
 * be reported. What is demanded depends on the scene: a zone controller, a referee or an exit door
 * each brings its own needs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/scene/ReferenceCheck.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Mother.h"
#include "game/characters/Pranko.h"
#include "game/characters/Zorna.h"
#include "game/level/GameInfo.h"
#include "game/level/Level.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionHitPranko.h"
#include "game/routine/RoutineActionMotherHitPranko.h"
#include "game/world/Door.h"
#include "game/nav/Zone.h"
#include "LevelFixture.h"

namespace {

class ContentCheckTest : public leveltest::LevelFixture {};

// True when some problem contains the fragment. In a negative check a short fragment is the
// stricter one: "GameInfo." rules out whatever names a field of that component, a longer text just
// one message.
bool Has(const std::vector<std::string>& problems, const std::string& fragment) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
}

TEST_F(ContentCheckTest, FindsWhatTheLevelsWakeWouldReport) {
    engine::Scene scene("T");
    zdr::Level* level = AddLevel(scene);
    // Two entries each, for indexes 0 and 1. Zone01 uses index 1 and is covered; Zone03 would need
    // index 3.
    level->ZonesY = level->ZonesHeightDeltas = level->ZonesPlayLeft = level->ZonesPlayRight = {0, 1};
    level->ZonesSizes = {{}, {}};
    level->ZonesNameString = {"", "ZONE_HALL", "ZONE_NOWHERE"};
    // The controller is what makes the check ask for the zone tables. The menu scene in the next
    // test has none, and its Zone09 passes.
    scene.CreateObject("ZoneController").SetTag("ZoneController");
    auto zone = [&](const char* name) {
        auto& go = scene.CreateObject(name);
        go.SetTag("Zone");
        return go.AddComponent<zdr::Zone>();
    };
    zone("Zone01")->EndString = "NO_SUCH_END";
    zone("Zone03");
    zone("Attic");
    // The door hangs under Zone01, which is why its problem is expected with the path Zone01/Door.
    auto* door = scene.CreateObject("Door", scene.Find("Zone01")).AddComponent<zdr::Door>();
    door->ExitDoor = true;
    door->DescriptionString = "DOOR_LOCKED_DESC";
    door->NameString = "DOOR_MISSING";

    const auto problems = engine::ReferenceCheck::Run(scene);
    EXPECT_TRUE(Has(problems, "Zone03: Level.ZonesY has 2 entries, none for Zone03"));
    EXPECT_TRUE(Has(problems, "Attic: zone name has no number after \"Zone\""));
    EXPECT_TRUE(Has(problems, "Level.ZonesNameString[2]: text key \"ZONE_NOWHERE\""));
    EXPECT_TRUE(Has(problems, "Zone01: Zone.EndString: text key \"NO_SUCH_END\""));
    EXPECT_TRUE(Has(problems, "Zone01/Door: Door.NameString: text key \"DOOR_MISSING\""));
    // Keys that do have a text must stay out of the report: one from a zone's name and, below, one
    // from a door's description.
    EXPECT_FALSE(Has(problems, "ZONE_HALL"));
    EXPECT_FALSE(Has(problems, "DOOR_LOCKED_DESC"));
    EXPECT_FALSE(Has(problems, "Zone01: Level.")) << "zone 1 is in every table";
}

TEST_F(ContentCheckTest, AMenuSceneWithoutZoneControllerNeedsNoTables) {
    engine::Scene scene("Menu");
    AddLevel(scene);
    auto& go = scene.CreateObject("Zone09");
    go.SetTag("Zone");
    go.AddComponent<zdr::Zone>();
    // Compares the whole report with an empty list, which is stricter than looking for a fragment.
    EXPECT_EQ(engine::ReferenceCheck::Run(scene), std::vector<std::string>{});
}

}  // namespace

namespace {

TEST_F(ContentCheckTest, TheRefereeMustBeAbleToEndTheLevel) {
    struct Case {
        const char* what;
        int total, winning;
        zdr::GameMode mode;
        bool pranko;
        const char* problem;  // nullptr: none
    };
    // A classic game needs at least one trick, no more tricks to win than there are, and a Pranko;
    // each failing row breaks one of these. The modern row has the same 0 of 0 as the failing one,
    // so the mode alone makes the difference.
    const Case cases[] = {
        {"sound", 3, 2, zdr::GameMode::Classic, true, nullptr},
        {"no tricks", 0, 0, zdr::GameMode::Classic, true, "TotalTricksCount is 0"},
        {"negative tricks", -1, 0, zdr::GameMode::Classic, true, "TotalTricksCount is -1"},
        {"more to win than there are", 2, 3, zdr::GameMode::Classic, true, "WinningTricksCount 3 is more"},
        {"modern game keeps no count", 0, 0, zdr::GameMode::Modern, true, nullptr},
        {"no Pranko", 3, 3, zdr::GameMode::Classic, false, "GameInfo.Pranko is not set"},
    };
    for (const Case& c : cases) {
        // A new scene for each row, so that no object or problem carries over.
        engine::Scene scene("T");
        auto* game = scene.CreateObject("GameInfo").AddComponent<zdr::GameInfo>();
        game->TotalTricksCount = c.total;
        game->WinningTricksCount = c.winning;
        game->GameMode = c.mode;
        if (c.pranko) game->Pranko = scene.CreateObject("Pranko").AddComponent<zdr::Pranko>();
        const auto problems = engine::ReferenceCheck::Run(scene);
        if (c.problem)
            EXPECT_TRUE(Has(problems, c.problem)) << c.what;
        else
            EXPECT_FALSE(Has(problems, "GameInfo.")) << c.what;
    }
}

// Each character of a refereed level needs what its rules reach for; a
// showcase without a referee catches nobody and needs none of it.
TEST_F(ContentCheckTest, ACharacterOfALevelLacksNothingItsRulesReachFor) {
    // Handles to the parts a row may unset, since the scene itself is not passed to the lambdas.
    struct Cast {
        zdr::Grumbold* grumbold;
        zdr::Mother* mother;
        zdr::Zorna* zorna;
        zdr::Pranko* pranko;
        zdr::Door* frontDoor;
    };
    struct Case {
        const char* what;
        bool referee;
        // A plain function pointer, so the lambdas cannot capture and have to work on the Cast
        // they are given.
        void (*unset)(Cast&);
        const char* problem;  // nullptr: none
    };
    const Case cases[] = {
        {"all set", true, [](Cast&) {}, nullptr},
        {"Grumbold without Pranko", true, [](Cast& c) { c.grumbold->Pranko = nullptr; }, "Grumbold.Pranko: not set"},
        {"Grumbold without routine", true, [](Cast& c) { c.grumbold->ActionManager = nullptr; },
         "Grumbold.ActionManager: not set"},
        {"Grumbold without hit", true, [](Cast& c) { c.grumbold->HitPrankoAction = nullptr; },
         "Grumbold.HitPrankoAction: not set"},
        {"Mother without Pranko takes the referee's", true, [](Cast& c) { c.mother->Pranko = nullptr; }, nullptr},
        {"Mother without hit", true, [](Cast& c) { c.mother->HitPrankoAction = nullptr; },
         "Mother.HitPrankoAction: not set"},
        {"Zorna without routine", true, [](Cast& c) { c.zorna->ActionManager = nullptr; },
         "Zorna.ActionManager: not set"},
        {"an exit door without its question", true, [](Cast& c) { c.pranko->ExitConfirmMessage.clear(); },
         "Pranko.ExitConfirmMessage: not set"},
        {"no exit door, no question needed", true,
         [](Cast& c) {
             // The question is as empty as in the row before, but with no exit door left nobody
             // would ask it.
             c.pranko->ExitConfirmMessage.clear();
             c.frontDoor->ExitDoor = false;
         },
         nullptr},
        {"a showcase", false,
         [](Cast& c) {
             // Each of these gaps is a problem in a row above. Without a GameInfo in the scene,
             // all three together pass.
             c.grumbold->Pranko = nullptr;
             c.grumbold->HitPrankoAction = nullptr;
             c.zorna->ActionManager = nullptr;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        engine::Scene scene("T");
        auto* pranko = scene.CreateObject("Pranko").AddComponent<zdr::Pranko>();
        if (c.referee) {
            auto* game = scene.CreateObject("GameInfo").AddComponent<zdr::GameInfo>();
            // One trick that is also enough to win keeps the referee's own rules quiet; a total of
            // 0 would be reported.
            game->TotalTricksCount = game->WinningTricksCount = 1;
            game->Pranko = pranko;
        }
        pranko->ExitConfirmMessage = "EXIT_DOOR_QUESTION";
        auto* frontDoor = scene.CreateObject("FrontDoor").AddComponent<zdr::Door>();
        frontDoor->ExitDoor = true;
        auto& g = scene.CreateObject("Grumbold");
        // The values follow the member order of Cast. Mother and Zorna are filled in below, once
        // their objects exist.
        Cast cast{g.AddComponent<zdr::Grumbold>(), nullptr, nullptr, pranko, frontDoor};
        cast.grumbold->Pranko = pranko;
        cast.grumbold->ActionManager = g.AddComponent<zdr::ActionManager>();
        cast.grumbold->HitPrankoAction = g.AddComponent<zdr::RoutineActionHitPranko>();
        auto& m = scene.CreateObject("Mother");
        cast.mother = m.AddComponent<zdr::Mother>();
        cast.mother->Pranko = pranko;
        cast.mother->ActionManager = m.AddComponent<zdr::ActionManager>();
        cast.mother->HitPrankoAction = m.AddComponent<zdr::RoutineActionMotherHitPranko>();
        auto& z = scene.CreateObject("Zorna");
        // Zorna gets a routine but neither a Pranko nor a hit action, and the row "all set"
        // expects no complaint about that.
        cast.zorna = z.AddComponent<zdr::Zorna>();
        cast.zorna->ActionManager = z.AddComponent<zdr::ActionManager>();
        // Comes after the whole cast is in place; done earlier, the assignments above would undo
        // the row's change.
        c.unset(cast);
        const auto problems = engine::ReferenceCheck::Run(scene);
        if (c.problem)
            EXPECT_TRUE(Has(problems, c.problem)) << c.what;
        else
            EXPECT_FALSE(Has(problems, ": not set")) << c.what;
    }
}

// Numbers that size the HUD, the menu page and the clock are refused past
// what a level holds, with the line of the component that gives them.
TEST_F(ContentCheckTest, NumbersPastWhatALevelHoldsAreRefused) {
    struct Case {
        const char* what;
        int total;
        float minutes;
        std::vector<int> durations, tricksTotal;
        const char* problem;  // nullptr: none
    };
    // The sound row sits on the limits themselves, so 99 tricks and 1440 minutes are still
    // accepted. A negative time passes as no limit. Not-a-number compares false with everything,
    // so a plain larger-than test would let it through. The nearest float to 2147483647 is
    // 2147483648, which prints with six digits as 2.14748e+09.
    const Case cases[] = {
        {"sound", 99, 1440, {8, 10}, {3, 99}, nullptr},
        {"no time limit", 3, -5, {}, {}, nullptr},
        {"trick count", 2147483647, 5, {}, {}, "GameInfo.TotalTricksCount: 2147483647 is more than the 99"},
        {"time limit", 3, 2147483647.0f, {}, {}, "GameInfo.TimeMinutes: 2.14748e+09 is no time limit"},
        {"time limit not a number", 3, std::numeric_limits<float>::quiet_NaN(), {}, {}, "GameInfo.TimeMinutes: nan"},
        {"stored duration", 3, 0, {8, 100000}, {}, "Level.Durations: entry 1 is 100000, outside 0..1440"},
        {"stored trick count", 3, 0, {}, {3, -1}, "Level.TricksTotal: entry 1 is -1, outside 0..99"},
    };
    for (const Case& c : cases) {
        engine::Scene scene("T");
        zdr::Level* level = AddLevel(scene);
        level->Durations = c.durations;
        level->TricksTotal = c.tricksTotal;
        auto* game = scene.CreateObject("GameInfo").AddComponent<zdr::GameInfo>();
        // Gives the component a file and a line, which its problems have to carry.
        game->SetSourceLocation("Scenes/T.yaml", 12);
        game->Pranko = scene.CreateObject("Pranko").AddComponent<zdr::Pranko>();
        // Both counts take the same number, so the rule against needing more tricks than there are
        // stays quiet.
        game->TotalTricksCount = game->WinningTricksCount = c.total;
        game->TimeMinutes = c.minutes;
        const auto problems = engine::ReferenceCheck::Run(scene);
        if (c.problem) {
            EXPECT_TRUE(Has(problems, c.problem)) << c.what;
            // Reads as an implication: if the problem belongs to GameInfo, the file and line set
            // above must be reported too. This test sets no location on Level, so its rows pass
            // without one.
            EXPECT_TRUE(!std::string(c.problem).starts_with("GameInfo") || Has(problems, "Scenes/T.yaml:12: GameInfo: "))
                << c.what << ": the line";
        } else {
            // Looks for the range messages alone; other problems of this bare scene do not count
            // against the row.
            EXPECT_FALSE(Has(problems, "outside") || Has(problems, "no time limit") || Has(problems, "more than the"))
                << c.what;
        }
    }
}

}  // namespace
