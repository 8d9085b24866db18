/*
 * Checks how a level's results and limits are kept as numbered records in the preferences: which
 * result wins on saving, what range reads are held to, what a reset clears and which indexes are
 * turned away. The table tests over records seed preferences by key, call Level's static functions
 * and compare what the getters give back, with Stored gathering four of those values into one
 * Result. Because rows reuse the same record, they start from emptied preferences. The last test
 * only maps build places to record indexes and needs no fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/level/Level.h"
#include "LevelFixture.h"

using engine::PlayerPrefs;
using zdr::Level;

namespace {

class RecordsTest : public leveltest::LevelFixture {};

// The marks are ints holding 0 or 1, like the stored keys, so a row can seed and compare them
// without conversion.
struct Result {
    int tricks, rating, completed, perfect;
    bool operator==(const Result&) const = default;
};

// GoogleTest finds this through Result's own namespace, so it must stay beside the struct;
// otherwise a failed comparison prints raw bytes.
std::ostream& operator<<(std::ostream& os, const Result& r) {
    return os << "{tricks " << r.tricks << ", rating " << r.rating << ", completed " << r.completed << ", perfect "
              << r.perfect << "}";
}

// Reads through Level's getters rather than the raw keys, so a missing key and a stored 0 look the
// same here.
Result Stored(int level) {
    bool passed = false, perfect = false;
    Level::IsLevelPassed(level, passed, perfect);
    return {Level::GetTricksPlayed(level), Level::GetRatingAchieved(level), passed ? 1 : 0, perfect ? 1 : 0};
}

TEST_F(RecordsTest, SaveScoreKeepsTheBestResultAndNeverTakesBackAMarkUnlessForced) {
    struct Case {
        const char* what;
        bool hasBefore;
        Result before;
        int tricks, rating;
        bool won, perfect, force;
        Result after;
    };
    // Tricks and rating each keep their own best: 4 tricks rated 60 over a stored 3 rated 90
    // leaves 4 and 90. Unforced, a mark can be gained but not lost, and an equal score still gains
    // it, as the won game with 2 tricks rated 30 shows. Forced, 2 tricks rated 50 over 4 rated 80
    // replaces both numbers and clears both marks.
    const Case cases[] = {
        {"first game, won", false, {}, 3, 70, true, false, false, {3, 70, 1, 0}},
        {"first game, lost", false, {}, 2, 30, false, false, false, {2, 30, 0, 0}},
        {"higher replaces", true, {3, 70, 1, 0}, 4, 80, true, false, false, {4, 80, 1, 0}},
        {"equal keeps", true, {4, 80, 1, 0}, 4, 80, true, false, false, {4, 80, 1, 0}},
        {"lower keeps", true, {4, 80, 1, 0}, 2, 50, true, false, false, {4, 80, 1, 0}},
        {"higher tricks, lower rating", true, {3, 90, 1, 0}, 4, 60, true, false, false, {4, 90, 1, 0}},
        {"lost after won keeps completed", true, {4, 80, 1, 0}, 1, 10, false, false, false, {4, 80, 1, 0}},
        {"below 100 after perfect keeps perfect", true, {5, 100, 1, 1}, 5, 90, true, false, false, {5, 100, 1, 1}},
        {"won after lost marks completed", true, {2, 30, 0, 0}, 2, 30, true, true, false, {2, 30, 1, 1}},
        {"forced lower replaces everything", true, {4, 80, 1, 1}, 2, 50, false, false, true, {2, 50, 0, 0}},
        {"forced equal stays", true, {4, 80, 1, 1}, 4, 80, true, true, true, {4, 80, 1, 1}},
    };
    // The seeding keys below spell out this number, so the two must change together.
    const int level = 18;
    for (const Case& c : cases) {
        // Every row uses the same record, so a result left by the previous row would otherwise
        // compete with this one.
        PlayerPrefs::DeleteAll();
        if (c.hasBefore) {
            PlayerPrefs::SetInt("TricksPlayed18", c.before.tricks);
            PlayerPrefs::SetInt("RatingAchieved18", c.before.rating);
            PlayerPrefs::SetInt("LevelCompleted18", c.before.completed);
            PlayerPrefs::SetInt("LevelPerfect18", c.before.perfect);
        }
        Level::SaveScore(level, c.tricks, c.rating, c.won, c.perfect, c.force);
        EXPECT_EQ(Stored(level), c.after) << c.what;
    }
}

TEST_F(RecordsTest, SaveScoreWritesTheRecordKeysAndFlushesTheStore) {
    Level::SaveScore(0, 3, 70, true, false, false);
    Level::SaveScore(31, 5, 100, true, true, false);

    // Reopening the file makes the checks below depend on what SaveScore wrote to disk, not on
    // values still held in memory.
    engine::PlayerPrefs::Reset();
    engine::PlayerPrefs::Open(prefsFile_.string());
    // The default of -1 tells a missing key from a stored 0, so the check on LevelPerfect0 passes
    // only if the 0 was really written.
    EXPECT_EQ(PlayerPrefs::GetInt("TricksPlayed0", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("RatingAchieved0", -1), 70);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCompleted0", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelPerfect0", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("TricksPlayed31", -1), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelPerfect31", -1), 1);
}

TEST_F(RecordsTest, MissingRecordsReadAsZero) {
    EXPECT_EQ(Level::GetDuration(7), 0);
    EXPECT_EQ(Level::GetTricksTotal(7), 0);
    EXPECT_EQ(Level::GetMinRating(7), 0);
    EXPECT_EQ(Stored(7), (Result{0, 0, 0, 0}));
}

// A hand-edited or damaged file: what is read stays inside the level's
// limits, so the menu's loops and pictures over the records stay small.
TEST_F(RecordsTest, StoredRecordsAreReadInsideTheLevelsLimits) {
    // The largest 32-bit int, which would overflow if a reader added to it before limiting it.
    constexpr int kHuge = 2147483647;
    struct Case {
        const char* what;
        int duration, total, minRating, played, rating;
        int wantDuration, wantTotal, wantMinRating, wantPlayed, wantRating;
    };
    // Played tricks are held to the stored total, so 10000000 of 5 reads as 5; a total of 0 sets
    // no such limit and 7 stays 7. The upper ends are 86400 for the duration, 99 for the totals
    // and 100 for the ratings, and negatives read as 0.
    const Case cases[] = {
        {"sound", 480, 5, 40, 3, 70, 480, 5, 40, 3, 70},
        {"more played than the level has", 480, 5, 40, 10000000, 70, 480, 5, 40, 5, 70},
        {"the largest numbers", kHuge, kHuge, kHuge, kHuge, kHuge, 24 * 60 * 60, 99, 100, 99, 100},
        {"below zero", -60, -5, -1, -3, -100, 0, 0, 0, 0, 0},
        {"no stored total", 480, 0, 40, 7, 70, 480, 0, 40, 7, 70},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        // Written by raw key, since the point is to read values that did not come through Level's
        // setters.
        PlayerPrefs::SetInt("Duration3", c.duration);
        PlayerPrefs::SetInt("TricksTotal3", c.total);
        PlayerPrefs::SetInt("MinRating3", c.minRating);
        PlayerPrefs::SetInt("TricksPlayed3", c.played);
        PlayerPrefs::SetInt("RatingAchieved3", c.rating);
        EXPECT_EQ(Level::GetDuration(3), c.wantDuration) << c.what;
        EXPECT_EQ(Level::GetTricksTotal(3), c.wantTotal) << c.what;
        EXPECT_EQ(Level::GetMinRating(3), c.wantMinRating) << c.what;
        EXPECT_EQ(Level::GetTricksPlayed(3), c.wantPlayed) << c.what;
        EXPECT_EQ(Level::GetRatingAchieved(3), c.wantRating) << c.what;
    }
}

TEST_F(RecordsTest, ResetDataClearsResultsButLeavesLimitsAndTheSeededFlag) {
    Level::SetDuration(4, 480);
    Level::SetTricksTotal(4, 6);
    Level::SetMinRating(4, 40);
    PlayerPrefs::SetInt("LevelsInitialized", 1);
    // Covers both ends of the range and two records between; record 4 also has limits, so its
    // results must go while its limits stay.
    for (int i : {0, 4, 17, 31}) Level::SaveScore(i, 5, 100, true, true, false);

    Level::ResetData();

    // Walks every record, including those never saved, so a reset that stops short of the last
    // one, 31, is caught.
    for (int i = 0; i < Level::LevelsCount; ++i) EXPECT_EQ(Stored(i), (Result{0, 0, 0, 0})) << "record " << i;
    EXPECT_EQ(Level::GetDuration(4), 480);
    EXPECT_EQ(Level::GetTricksTotal(4), 6);
    EXPECT_EQ(Level::GetMinRating(4), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsInitialized"), 1);
}

TEST_F(RecordsTest, AnIndexOutsideTheRecordsIsNotSaved) {
    engine::LogCapture log;
    // -1 and 32 are the nearest indexes outside 0..31. Each call that takes a force flag passes
    // true, so a value missing afterwards was stopped by its index and not by the best-result
    // rule.
    for (int level : {-1, 32, 1000}) {
        Level::SaveScore(level, 3, 70, true, true, true);
        Level::SetDuration(level, 60);
        Level::SetTricksTotal(level, 2);
        Level::SetMinRating(level, 10);
        Level::SetTricksPlayed(level, 3, true);
        Level::SetRatingAchieved(level, 3, true);
        Level::SetLevelCompleted(level, true, true, true);
        const std::string n = std::to_string(level);
        for (const char* record : {"TricksPlayed", "RatingAchieved", "LevelCompleted", "LevelPerfect", "Duration",
                                   "TricksTotal", "MinRating"})
            EXPECT_FALSE(PlayerPrefs::HasKey(record + n)) << record << n;
    }
    // One message is enough here; the capture has to exist before the loop to see it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "record index 32 is outside 0..31"));
}

TEST_F(RecordsTest, TrickCameraIsOnBySettingOrByTheRunningLevel) {
    EXPECT_FALSE(Level::IsTrickCameraEnabled());
    Level::TrickCamera = true;
    EXPECT_TRUE(Level::IsTrickCameraEnabled());
    // The setting is static and would keep the answer true by itself, so it goes off before the
    // level's own flag is tried.
    Level::TrickCamera = false;

    auto scene = std::make_unique<engine::Scene>("T");
    auto* level = AddLevel(*scene);
    level->ForceTrickCamera = true;
    Play(std::move(scene));
    EXPECT_TRUE(Level::IsTrickCameraEnabled());
}

}  // namespace

namespace {

TEST(RecordPlaces, EachEditionWritesOnlyItsOwnRecords) {
    struct Case {
        int place;
        bool secondEdition;
        int record;
    };
    // In the first edition the record is the place minus 2, so place 19 gives 17; in the second it
    // is the place plus 15, so place 16 gives 31. Places just outside those runs give -1, which is
    // no record.
    const Case cases[] = {
        {0, false, -1}, {1, false, -1}, {2, false, 0},  {19, false, 17}, {20, false, -1}, {21, false, -1},
        {2, true, 17},  {3, true, 18},  {16, true, 31}, {17, true, -1},  {-1, true, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Level::RecordIndexOfBuildPlace(c.place, c.secondEdition), c.record)
            << "place " << c.place << (c.secondEdition ? " of the second edition" : " of the first edition");
}

}  // namespace
