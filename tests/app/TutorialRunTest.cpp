#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "PngPixels.h"
#include "ProgramRun.h"

using apptest::PngPixels;
using apptest::PrankoProgram;

namespace {

constexpr long kPointerRed = 0xe8443a;
constexpr long kMessagePaper = 0xfff6d8;

// A shipped lesson played by its replay up to a moment, as the player sees it.
class TutorialRun : public PrankoProgram {
protected:
    PngPixels Shot(const std::string& scene, double seconds, const std::string& name, int edition = 1) {
        const std::string script = std::string(PRANKO_TEST_FIXTURES) + "/../replays/" + scene + "/best.yaml";
        EXPECT_EQ(Run({"--headless", "--scene", scene, "--edition", std::to_string(edition), "--seconds",
                       std::to_string(seconds), "--seed", "1", "--script", script, "--prefs", Path("prefs.json"),
                       "--screenshot", Path(name), "--dump", Path("dump.json")}),
                  0);
        dump = nlohmann::json::parse(Read(Path("dump.json")));
        return PngPixels(Path(name));
    }
    int Step() { return Fields(dump, "Script", "LevelScript")["ActionIndex"].get<int>(); }

    nlohmann::json dump;
};

// The first lesson's box stays at the top of the screen, over the house;
// its arrow stands over the dresser in the loft while Pranko is to search
// it, and beside Mother's portrait while he is to smear it.
TEST_F(TutorialRun, TheFirstLessonPointsAtWhatEachStepNeeds) {
    const PngPixels dresser = Shot("Tutorial01", 15, "dresser.png");
    ASSERT_FALSE(dresser.empty());
    EXPECT_EQ(Step(), 2);
    EXPECT_GT(dresser.CountNear(170, 15, 630, 95, kMessagePaper), 15000) << "the message box";
    EXPECT_GT(dresser.CountNear(125, 165, 170, 215, kPointerRed), 300) << "the arrow over the dresser";
    EXPECT_LT(dresser.CountNear(455, 325, 510, 375, kPointerRed), 20) << "nothing at the portrait yet";

    const PngPixels portrait = Shot("Tutorial01", 27, "portrait.png");
    ASSERT_FALSE(portrait.empty());
    EXPECT_EQ(Step(), 4);
    EXPECT_GT(portrait.CountNear(170, 15, 630, 95, kMessagePaper), 15000);
    EXPECT_LT(portrait.CountNear(125, 165, 170, 215, kPointerRed), 20) << "the dresser is done";
    EXPECT_GT(portrait.CountNear(455, 325, 510, 375, kPointerRed), 300) << "the right arrow at the portrait";
}

// The second lesson's step waits in the wardrobe with one text and, once
// Grumbold has watered his flowers, tells the player to go with another.
TEST_F(TutorialRun, TheSecondLessonsStepChangesItsTextWhenHisUseEnds) {
    auto alternate = [&] {
        return Fields(dump, "Script", "LevelScript")["Actions"][3]["UseAlternateDescription"].get<bool>();
    };
    Shot("Tutorial02", 22, "walking.png");
    ASSERT_EQ(Step(), 3);
    EXPECT_FALSE(alternate()) << "he is still on his way to the flowers";
    const PngPixels watering = Shot("Tutorial02", 26.5, "watering.png");
    ASSERT_EQ(Step(), 3);
    EXPECT_TRUE(alternate()) << "his watering has ended";
    EXPECT_GT(watering.CountNear(170, 15, 630, 95, kMessagePaper), 15000);
}

// The holiday lesson: while Grumbold drinks at the bar the box sends Pranko
// down the right stairs and the arrow stands at their foot on the promenade;
// while he sits up on the sun deck it stands over the buffet in the
// restaurant. In between, while the director shows him slipping, Pranko
// waits: frozen, and the camera is on Grumbold.
TEST_F(TutorialRun, TheHolidayLessonPointsAtTheStairsAndTheBuffet) {
    auto state = [&] { return Fields(dump, "Director", "TutorialScriptCameraZDR2")["State"].get<std::string>(); };
    const PngPixels stairs = Shot("HolidayTutorial", 41, "stairs.png", 2);
    ASSERT_FALSE(stairs.empty());
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(state(), "Hold");
    EXPECT_GT(stairs.CountNear(170, 15, 630, 95, kMessagePaper), 15000) << "the message box";
    EXPECT_GT(stairs.CountNear(698, 388, 740, 435, kPointerRed), 300) << "the arrow at the stairs' foot";
    EXPECT_LT(stairs.CountNear(215, 385, 265, 440, kPointerRed), 20) << "nothing at the buffet yet";

    Shot("HolidayTutorial", 60, "slip.png", 2);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(state(), "Hold3");
    EXPECT_EQ(Fields(dump, "Pranko", "Pranko")["Frozen"], true);

    const PngPixels buffet = Shot("HolidayTutorial", 86, "buffet.png", 2);
    ASSERT_FALSE(buffet.empty());
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(state(), "TableTrick");
    EXPECT_GT(buffet.CountNear(170, 15, 630, 95, kMessagePaper), 15000);
    EXPECT_GT(buffet.CountNear(215, 385, 265, 440, kPointerRed), 300) << "the arrow over the buffet";
    EXPECT_LT(buffet.CountNear(698, 388, 740, 435, kPointerRed), 20) << "the stairs are done";
}

}  // namespace
