/*
 * Runs the data check over small broken levels and over the shipped content, and compares the exit
 * code and the printed problems with what is expected. Each test passes one fixture directory to
 * Run, which hands back the exit code and the captured output. The tests then search that output
 * both for lines that must appear and for objects or fields that must not be blamed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

// `pranko --check-data` over the shipped content and one broken level.
class ItemDataCheck : public apptest::PrankoProgram {
protected:
    ItemDataCheck() : PrankoProgram("pranko-items") {}

    // Hides the base class's Run, so the call inside has to be qualified or it would not reach the
    // program. The output is replaced on each call, not appended. Capturing must end before the
    // next call starts, as googletest allows one stdout capture at a time.
    int Run(std::vector<std::string> args, std::string& out) {
        testing::internal::CaptureStdout();
        const int code = PrankoProgram::Run(std::move(args));
        out = testing::internal::GetCapturedStdout();
        return code;
    }
};

TEST_F(ItemDataCheck, FlagsUnsolvableItemsWithFileAndLineAndPassesTheShippedContent) {
    std::string out;
    EXPECT_NE(Run({"--check-data", "--content", std::string(PRANKO_TEST_FIXTURES) + "/items"}, out), 0);
    // The total matches the six lines below, so a seventh problem fails the test even though no
    // search looks for it. The leading colon and space keep 16 problems from passing as 6.
    EXPECT_NE(out.find(": 6 problems"), std::string::npos) << out;
    for (const char* line :
         {"Scenes/BrokenItems.yaml:15: Shelf: Item.RequiredInventory: no container of the level gives IT_Glue",
          "Scenes/BrokenItems.yaml:23: Box: Item.PrimingItem: the item needs priming",
          "Scenes/BrokenItems.yaml:27: Cupboard: SearchItem.DescriptionString: a locked item",
          "Scenes/BrokenItems.yaml:31: Footbath: TrickItem.Animating: the trick item's only picture is its animation",
          "Scenes/BrokenItems.yaml:37: Tub: TrickItem.IdleNormal: the trick item has no look at rest",
          "Scenes/BrokenItems.yaml:51: Rake: Item.name: the rules named \"Rake\" need a TrickItem, but its item is of type Item"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(out.find(": Bottle: "), std::string::npos) << "the drawer gives the cork:\n" << out;
    EXPECT_EQ(out.find(": Lamp: "), std::string::npos) << "the lamp has a shade to see:\n" << out;

    // This overwrites the broken level's output, so the edition lines below are looked for in the
    // shipped content's run.
    EXPECT_EQ(Run({"--check-data"}, out), 0) << out;
    // Both editions are checked, each on its own search path.
    for (const char* edition : {"edition 1 (", "edition 2 ("})
        EXPECT_NE(out.find(edition), std::string::npos) << edition << "\n" << out;
}

TEST_F(ItemDataCheck, FlagsWatchingAnimalsWithNobodyToCallOrNoZone) {
    std::string out;
    EXPECT_NE(Run({"--check-data", "--content", std::string(PRANKO_TEST_FIXTURES) + "/alerters"}, out), 0);
    for (const char* line :
         {"Scenes/Watchdogs.yaml:8: GameInfo: GameInfo.Grumbold: not set; the alerter Dog has nobody to call",
          "Scenes/Watchdogs.yaml:8: GameInfo: GameInfo.Grumbold: not set; the alerter Stray has nobody to call",
          "Scenes/Watchdogs.yaml:23: Stray: Alerter.Zone: not set; it watches no zone"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(out.find("GameInfo.Pranko: not set"), std::string::npos) << "the referee names Pranko:\n" << out;
    EXPECT_EQ(out.find("Dog: Alerter.Zone"), std::string::npos) << "the dog watches Zone01:\n" << out;
}

TEST_F(ItemDataCheck, FlagsSkillGamesWiredWrongOrWithoutPictures) {
    std::string out;
    EXPECT_NE(Run({"--check-data", "--content", std::string(PRANKO_TEST_FIXTURES) + "/dexterity"}, out), 0);
    const std::string at = "Scenes/GuardedDrawers.yaml:";
    for (const std::string& line :
         {at + "19: Drawer: DexterityComponent.Grumbold: not set, nor the GameInfo's; a lost game warns nobody",
          at + "19: Drawer: DexterityComponent.ForegroundTexture: not set; the marker cannot be seen",
          at + "19: Drawer: DexterityComponent.FieldAlarmFull: not set; the bar cannot be seen",
          at + "22: Shelf: Item.Dexterity: set, but its object has no DexterityComponent; Pranko would wait at it for good",
          at + "26: Box: DexterityComponent.alerter: not set, and its object is no item; it guards nothing",
          at + "30: Cabinet: DexterityComponent.alerter: Cabinet has no Dexterity set; the game never starts",
          at + "35: Lamp: DexterityComponent.alerter: guards Drawer, but the use rules start the game on Lamp"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    // The drawer is rightly blamed for three other fields, so the search names the field as well
    // as the object.
    EXPECT_EQ(out.find("Drawer: DexterityComponent.alerter"), std::string::npos) << "the drawer guards itself:\n" << out;
    EXPECT_EQ(out.find("DexterityComponent.Pranko"), std::string::npos) << "the referee names Pranko:\n" << out;
}

}  // namespace

namespace {

// The named rules' needs: the fields they read and the routine places they
// move to, each named with its object, file and line.
TEST_F(ItemDataCheck, FlagsNamedObjectsWhoseRulesLackWhatTheyRead) {
    std::string out;
    EXPECT_NE(Run({"--check-data", "--content", std::string(PRANKO_TEST_FIXTURES) + "/namedcheck"}, out), 0);
    EXPECT_NE(out.find(": 6 problems"), std::string::npos) << out;
    const std::string at = "Scenes/BrokenNames.yaml:";
    // Counted from 0 or from 1, the routine steps asked for do not exist: 1 + 2 = 3 lies past a
    // routine of 2 actions, and so does action 4.
    for (const std::string& line :
         {at + "37: Dove: Item.Drawing: not set",
          at + "41: CowCrap: SearchItem.CrapBehaviorCow: Pan is not a trick item",
          at + "50: Sweets: TrickItem.LinkedTrickRushToiletTarget: not set",
          at + "55: LiveBull: TrickItem.FixItemTrick: Pan is not a trick item",
          at + "60: MechanicalBullControls: Item.name: the rules named \"MechanicalBullControls\" move the routine 2 "
               "actions on from its action 1, but Routine has 2 actions",
          at + "64: Hatch: TrickItem.name: the rules named \"Hatch\" drop Grumbold's routine action 4, but Routine has 2 actions"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    // Pan does appear in two of the messages above, as the target of a field. The colon on both
    // sides limits the search to problems reported against Pan itself.
    EXPECT_EQ(out.find(": Pan: "), std::string::npos) << "the pan has no rules of its own:\n" << out;
}

}  // namespace
