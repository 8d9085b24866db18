/*
 * Checks how playing a level fills Level's static settings from the preference store. A test
 * stores values or leaves them out, calls PlayLevel, and then reads the statics. These outlive the
 * scene, so the order of storing and playing matters, and a value left by an earlier play can show
 * through.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/level/Level.h"
#include "LevelFixture.h"

using engine::PlayerPrefs;
using zdr::Level;

namespace {

class SettingsTest : public leveltest::LevelFixture {
protected:
    // With settingsDisabled set, the scene leaves the static settings as they are.
    void PlayLevel(bool settingsDisabled) {
        auto scene = std::make_unique<engine::Scene>("T");
        auto* level = AddLevel(*scene);
        level->SettingsDisabled = settingsDisabled;
        Play(std::move(scene));
    }
};

TEST_F(SettingsTest, MissingSettingsReadAsTheirDefaults) {
    PlayLevel(false);
    EXPECT_TRUE(Level::MusicEnabled);
    EXPECT_TRUE(Level::AudioEnabled);
    EXPECT_FLOAT_EQ(Level::MusicLevel, 10);
    EXPECT_FLOAT_EQ(Level::AudioLevel, 10);
    EXPECT_TRUE(Level::TimedGame);
    EXPECT_FALSE(Level::TrickCamera);
    EXPECT_EQ(Level::GameLanguage, 0);
    EXPECT_FLOAT_EQ(Level::Sensibility, 0.5f);
    EXPECT_TRUE(Level::CurrentLevel);
}

TEST_F(SettingsTest, StoredSettingsAreReadUnderTheirMemberNames) {
    PlayerPrefs::SetInt("MusicEnabled", 0);
    PlayerPrefs::SetInt("AudioEnabled", 1);
    PlayerPrefs::SetFloat("MusicLevel", 4.5f);
    PlayerPrefs::SetFloat("AudioLevel", 2);
    PlayerPrefs::SetInt("TimedGame", 0);
    PlayerPrefs::SetInt("TrickCamera", 1);
    // The one key here that differs from its member: it is read into GameLanguage.
    PlayerPrefs::SetInt("Language", 3);
    PlayerPrefs::SetFloat("Sensibility", 0.8f);
    PlayLevel(false);
    EXPECT_FALSE(Level::MusicEnabled);
    EXPECT_TRUE(Level::AudioEnabled);
    EXPECT_FLOAT_EQ(Level::MusicLevel, 4.5f);
    EXPECT_FLOAT_EQ(Level::AudioLevel, 2);
    EXPECT_FALSE(Level::TimedGame);
    EXPECT_TRUE(Level::TrickCamera);
    EXPECT_EQ(Level::GameLanguage, 3);
    EXPECT_FLOAT_EQ(Level::Sensibility, 0.8f);
}

TEST_F(SettingsTest, AStoredLanguageOutsideTheEnumerationReadsAsEnglish) {
    for (int stored : {9, -1, 42}) {
        PlayerPrefs::SetInt("Language", stored);
        // A value other than the expected 0, so a pass proves that loading replaced it and that it
        // was not simply left over.
        Level::GameLanguage = 5;
        PlayLevel(false);
        EXPECT_EQ(Level::GameLanguage, 0) << stored;
    }
}

TEST_F(SettingsTest, ASceneWithSettingsDisabledKeepsWhatThePreviousSceneLoaded) {
    PlayerPrefs::SetFloat("MusicLevel", 4.5f);
    PlayerPrefs::SetInt("TimedGame", 0);
    PlayLevel(false);
    // Both stored values now differ from the loaded ones. Had the second scene read them, the
    // checks would see 9 and true.
    PlayerPrefs::SetFloat("MusicLevel", 9);
    PlayerPrefs::SetInt("TimedGame", 1);
    PlayLevel(true);
    EXPECT_FLOAT_EQ(Level::MusicLevel, 4.5f);
    EXPECT_FALSE(Level::TimedGame);
}

}  // namespace
