/*
 * Mounts the game's content folder as the only search path and compares the string tables found
 * there with one another. Set-up and tear-down both clear the search path, because the file system
 * is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Vfs.h"
#include "game/level/LevelContentCheck.h"

namespace {

// The string tables the game ships: English and at least German, each
// holding every key of the other, so no language shows an empty text.
class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Vfs::Init(nullptr));
        // Removes whatever Init mounted, so tables can come only from the content folder.
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_CONTENT_DIR));
    }
    void TearDown() override {
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
    }
};

TEST_F(ShippedTables, EveryTableHoldsEveryKeyOfTheOthers) {
    const auto tables = zdr::LevelContentCheck::ShippedTables();
    // A single table would agree with itself and prove nothing.
    ASSERT_GE(tables.size(), 2u);
    bool english = false, german = false;
    for (const auto& t : tables) {
        english = english || t.path == "Localization/Final/Lang.txt";
        german = german || t.path == "Localization/Final/NEW_LANG_DE.txt";
    }
    EXPECT_TRUE(english);
    EXPECT_TRUE(german);
    // Takes every ordered pair, so a missing key is found whichever table lacks it.
    for (const auto& from : tables)
        for (const auto& to : tables)
            for (const auto& [key, text] : from.keys) {
                EXPECT_TRUE(to.keys.contains(key)) << key << " of " << from.path << " is not in " << to.path;
                // at() throws for a missing key, which has already been reported.
                if (!to.keys.contains(key)) continue;
                EXPECT_EQ(text.empty(), to.keys.at(key).empty()) << key << ": empty in one table only";
            }
}

}  // namespace
