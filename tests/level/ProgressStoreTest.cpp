#include <gtest/gtest.h>

#include "../support/MemoryProgressStore.h"
#include "engine/core/ClassState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/level/Level.h"
#include "LevelFixture.h"

using engine::PlayerPrefs;
using zdr::Level;

namespace {

class ProgressStoreTest : public leveltest::LevelFixture {
protected:
    void PlayLevel() {
        auto scene = std::make_unique<engine::Scene>("T");
        auto* level = AddLevel(*scene);
        level->Durations = {5, 10};
        level->TricksTotal = {3, 4};
        level->MinRatings = {40, 50};
        Play(std::move(scene));
    }
};

// The settings a level reads, the limits it seeds and the results it saves
// all go through the current store; the preference file sees none of them.
TEST_F(ProgressStoreTest, ALevelKeepsItsSettingsAndRecordsInTheCurrentStore) {
    testsupport::MemoryProgressStore store;
    store.ints["MusicEnabled"] = 0;
    store.floats["MusicLevel"] = 4.5f;
    store.ints["TrickCamera"] = 1;
    PlayLevel();
    EXPECT_FALSE(Level::MusicEnabled);
    EXPECT_FLOAT_EQ(Level::MusicLevel, 4.5f);
    EXPECT_TRUE(Level::TrickCamera);
    EXPECT_EQ(store.ints["Duration1"], 600);
    EXPECT_EQ(store.ints["LevelsInitialized"], 1);

    const int savesBefore = store.saves;
    Level::SaveScore(1, 3, 80, true, false, false);
    EXPECT_EQ(store.ints["TricksPlayed1"], 3);
    EXPECT_EQ(store.ints["RatingAchieved1"], 80);
    EXPECT_EQ(store.ints["LevelCompleted1"], 1);
    EXPECT_GT(store.saves, savesBefore) << "a result is kept at once";
    EXPECT_EQ(Level::GetRatingAchieved(1), 80);

    for (const char* key : {"Duration1", "LevelsInitialized", "TricksPlayed1", "RatingAchieved1", "LevelCompleted1"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

// Without a store of its own the game plays from the preference file, and a
// reset of the class state (a new run) returns to it.
TEST_F(ProgressStoreTest, ThePreferenceFileServesWhenNoOtherStoreIsSet) {
    PlayerPrefs::SetInt("RatingAchieved2", 70);
    EXPECT_EQ(Level::GetRatingAchieved(2), 70);

    testsupport::MemoryProgressStore store;
    EXPECT_EQ(Level::GetRatingAchieved(2), 0) << "the store in use has no such record";
    engine::ClassState::ResetAll();
    EXPECT_EQ(Level::GetRatingAchieved(2), 70);
    Level::SaveScore(2, 1, 90, false, false, false);
    EXPECT_EQ(PlayerPrefs::GetInt("RatingAchieved2"), 90);
    EXPECT_TRUE(store.ints.empty());
}

}  // namespace
