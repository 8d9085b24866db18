/*
 * Checks when playing a level writes the limits of all levels to the preference store, and when it
 * leaves stored ones alone. PlayLevel builds a scene around three parallel tables and plays it,
 * and the tests read the result through Level's static getters or the raw keys. Tests that play
 * twice rely on the store lasting from one call to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/level/Level.h"
#include "LevelFixture.h"

using engine::PlayerPrefs;
using zdr::Level;

namespace {

class SeedingTest : public leveltest::LevelFixture {
protected:
    // Entry i of each table belongs to level i. Durations are given in minutes and read back in
    // seconds, so 5 becomes 300.
    void PlayLevel(std::vector<int> durations, std::vector<int> tricks, std::vector<int> ratings) {
        auto scene = std::make_unique<engine::Scene>("T");
        auto* level = AddLevel(*scene);
        level->Durations = std::move(durations);
        level->TricksTotal = std::move(tricks);
        level->MinRatings = std::move(ratings);
        Play(std::move(scene));
    }
};

TEST_F(SeedingTest, WritesTheLimitsInSecondsAndMarksTheRecordsInitialised) {
    PlayLevel({5, 10}, {3, 4}, {40, 50});
    EXPECT_EQ(Level::GetDuration(0), 300);
    EXPECT_EQ(Level::GetDuration(1), 600);
    EXPECT_EQ(Level::GetTricksTotal(0), 3);
    EXPECT_EQ(Level::GetTricksTotal(1), 4);
    EXPECT_EQ(Level::GetMinRating(1), 50);
    EXPECT_FALSE(PlayerPrefs::HasKey("Duration2"));

    // Drops the values in memory and reads the file again, so the checks below pass only if
    // seeding wrote to disk.
    PlayerPrefs::Reset();
    PlayerPrefs::Open(prefsFile_.string());
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsInitialized"), 1) << "seeding flushes the store";
    EXPECT_EQ(Level::GetDuration(1), 600);
}

TEST_F(SeedingTest, HappensOncePerInstallation) {
    PlayLevel({5, 10}, {3, 4}, {40, 50});
    // The third entry is deliberate: a second seeding would create Duration2.
    PlayLevel({1, 1, 1}, {9, 9, 9}, {99, 99, 99});
    EXPECT_EQ(Level::GetDuration(0), 300);
    EXPECT_EQ(Level::GetTricksTotal(1), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("Duration2"));
}

TEST_F(SeedingTest, AnEmptyTableLeavesTheRecordsUnseededForALaterScene) {
    PlayLevel({}, {}, {});
    // With the flag still 0, the next scene may seed: 7 minutes become 420 seconds.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsInitialized"), 0);
    PlayLevel({7}, {2}, {30});
    EXPECT_EQ(Level::GetDuration(0), 420);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsInitialized"), 1);
}

TEST_F(SeedingTest, UnequalTablesSeedTheShortestLengthAndSaySo) {
    engine::LogCapture log;
    // The shortest table has two entries, so index 2 is left out although the other two tables
    // fill it.
    PlayLevel({5, 6, 7}, {3, 4}, {40, 50, 60});
    EXPECT_EQ(Level::GetDuration(1), 360);
    EXPECT_FALSE(PlayerPrefs::HasKey("Duration2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("MinRating2"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "differ in length (3, 2, 3)"));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsInitialized"), 1);
}

TEST_F(SeedingTest, RecordsBeyondTheLastIndexAreNotWritten) {
    engine::LogCapture log;
    // Entries run from 0 to 33, of which 31 is the last one stored.
    PlayLevel(std::vector<int>(34, 2), std::vector<int>(34, 1), std::vector<int>(34, 0));
    EXPECT_EQ(Level::GetDuration(31), 120);
    EXPECT_FALSE(PlayerPrefs::HasKey("Duration32"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "records from 32 on are not saved"));
}

}  // namespace
