/*
 * Checks what a text lookup gives when the chosen language's table lacks a key: the English text
 * stands in, and a single warning is logged. The fixture puts a two-key German table in a scratch
 * folder and stores the language choice; Start then builds the level scene, which loads the
 * tables.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Vfs.h"
#include "game/core/LocalizationManager.h"
#include "game/level/Level.h"
#include "FrontendFixture.h"
#include "../support/ScratchFolder.h"

using engine::PlayerPrefs;
using zdr::Language;
using zdr::Level;
using zdr::LocalizationManager;

namespace {

// A German table that knows two keys, in a folder searched before the
// shipped content; the game plays German by the player's choice.
class TableFallbackTest : public frontendtest::FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        // An ofstream does not create missing folders, so they must exist before the file is
        // opened.
        std::filesystem::create_directories(folder_ / "Localization/Final");
        std::ofstream(folder_ / "Localization/Final/NEW_LANG_DE.txt") << "MENU_PLAY<>Spielen\nEMPTYKEY<>leer\n";
        ASSERT_TRUE(engine::Vfs::Mount(folder_.path().string(), true));
        // Written before a scene is built, because the table is chosen when Start loads it.
        PlayerPrefs::SetInt("Language", static_cast<int>(Language::NEW_LANG_DE));
    }
    void Start() {
        auto scene = std::make_unique<engine::Scene>("T");
        AddLevel(*scene);
        Play(std::move(scene));
    }

    testsupport::ScratchFolder folder_{"pranko-tables"};
};

TEST_F(TableFallbackTest, AKeyTheTranslationLacksShowsTheEnglishTextReportedOnce) {
    engine::LogCapture log;
    Start();
    EXPECT_EQ(LocalizationManager::FileName, "NEW_LANG_DE");
    EXPECT_EQ(LocalizationManager::GetString("MENU_PLAY"), "Spielen");
    EXPECT_EQ(LocalizationManager::GetString("GOODJOBMSG"), "Good job! The viewers loved it.");
    EXPECT_EQ(LocalizationManager::GetString("ZONE_HALL"), "Hall");
    EXPECT_EQ(LocalizationManager::GetString("NO_TABLE_HAS_THIS"), "") << "a key no table holds stays empty";
    for (int frame = 0; frame < 3; ++frame) LocalizationManager::GetString("GOODJOBMSG");  // drawn every frame
    Start();  // the next scene reloads the table
    EXPECT_EQ(LocalizationManager::GetString("ZONE_KITCHEN"), "Kitchen");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "once per table, not per key, draw or scene";
    // The key named is the first one missed: GOODJOBMSG is asked for before ZONE_HALL and
    // ZONE_KITCHEN, which add no warning of their own.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "\"Localization/Final/NEW_LANG_DE\" has no text for \"GOODJOBMSG\"; showing the English"));
}

TEST_F(TableFallbackTest, TheEnglishTableHasNoFallback) {
    // Replaces the German choice made in SetUp, so the lookups below have the English table alone.
    PlayerPrefs::SetInt("Language", 0);
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(LocalizationManager::FallbackStrings.empty());
    EXPECT_EQ(LocalizationManager::GetString("NO_TABLE_HAS_THIS"), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
