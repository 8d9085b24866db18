/*
 * A tap on a flag in the settings should restart the menu with all its texts in the new language,
 * and these tests play that through the real menu scene. SetUp builds a German string table from
 * the English one and places its folder in front of the shipped content. Since its texts carry a
 * mark, the drawn texts show which table is loaded. The other tests cover the flag of the running
 * language and a stored value that names no language.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <filesystem>
#include <random>
#include "engine/prefs/PlayerPrefs.h"
#include "game/frontend/ControlButton.h"
#include "game/frontend/GameIntroAnimation.h"
#include "game/core/LocalizationManager.h"
#include "game/level/Level.h"
#include "MenuWorld.h"
#include "../support/ScratchFolder.h"

using zdr::Level;
using zdr::LocalizationManager;

namespace {

constexpr const char* kMark = "[de] ";

// A German table made from the English one, every text marked, so a text
// on screen tells which table it came from.
class LanguageReload : public frontendtest::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        std::ifstream in(std::string(PRANKO_CONTENT_DIR) + "/Localization/Final/Lang.txt");
        std::stringstream marked;
        for (std::string line; std::getline(in, line);) {
            const auto sep = line.find("<>");
            // Empty lines, lines starting with ';' and lines without the "<>" separator are copied
            // unchanged. In the others the mark goes right behind the separator, so KEY<>Play
            // becomes KEY<>[de] Play and the key can still be found.
            if (line.empty() || line[0] == ';' || sep == std::string::npos)
                marked << line << "\n";
            else
                marked << line.substr(0, sep + 2) << kMark << line.substr(sep + 2) << "\n";
        }
        dir_ = scratch_.path();
        std::filesystem::create_directories(dir_ / "Localization/Final");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a scene start reads it.
        std::ofstream(dir_ / "Localization/Final/NEW_LANG_DE.txt") << marked.str();
        // This just notes the folder; Start does the mounting, so it must come before Start.
        MountFirst(dir_.string());
    }
    void TearDown() override {
        MenuWorld::TearDown();
    }
    testsupport::ScratchFolder scratch_{"pranko-de"};
    std::filesystem::path dir_;
};

TEST_F(LanguageReload, PickingAFlagRestartsTheMenuInThatLanguage) {
    Start("Entry");
    Tap(400, 300);  // past the intro
    TapControl("MainMenu/SettingsButton");
    ASSERT_TRUE(Shown("Settings"));
    Frame();
    auto* german = Find("Settings/FlagGerman")->GetComponent<zdr::ControlButton>();
    ASSERT_FALSE(german->Locked) << "the German table is there";
    EXPECT_FALSE(german->IsButtonSelected);
    EXPECT_TRUE(Find("Settings/FlagEnglish")->GetComponent<zdr::ControlButton>()->IsButtonSelected);

    TapControl("Settings/FlagGerman");  // the blocking load: the menu scene again, at the end of this frame
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Language"), 3);
    EXPECT_EQ(Level::GameLanguage, 3);
    // The tap's release frame is the last one drawn, so the loading picture must be in its draw
    // list even though the scene has already been replaced.
    EXPECT_TRUE(DrewTexture("Textures/Menu/Loading"));
    ASSERT_EQ(sceneName(), "Entry");
    Frame(3);
    EXPECT_EQ(LocalizationManager::FileName, "NEW_LANG_DE");
    ASSERT_TRUE(Shown("MainMenu")) << "the intro is not shown again";

    const std::vector<std::string> texts = DrawnTexts();
    ASSERT_FALSE(texts.empty());
    // rfind with position 0 can match at the very start only, so a result of 0 means that the text
    // begins with the mark.
    for (const std::string& t : texts) EXPECT_EQ(t.rfind(kMark, 0), 0u) << "\"" << t << "\" is not from the new table";

    TapControl("MainMenu/SettingsButton");
    Frame();
    EXPECT_TRUE(Find("Settings/FlagGerman")->GetComponent<zdr::ControlButton>()->IsButtonSelected);
    EXPECT_FALSE(Find("Settings/FlagEnglish")->GetComponent<zdr::ControlButton>()->IsButtonSelected);
    for (const std::string& t : DrawnTexts()) EXPECT_EQ(t.rfind(kMark, 0), 0u) << "\"" << t << "\" in the settings";
}

TEST_F(LanguageReload, TheFlagOfTheRunningLanguageReloadsNothing) {
    Start("Entry");
    Tap(400, 300);
    TapControl("MainMenu/SettingsButton");
    Frame();
    TapControl("Settings/FlagEnglish");
    EXPECT_EQ(runtime_->pendingScene(), "");
    EXPECT_TRUE(Shown("Settings"));
    // Nothing is reloaded, yet the tap counts as the player's choice, so a later change of the
    // device language will not override it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LocalizationManager::HasCustomLanguageKey), 1);
}

TEST_F(LanguageReload, AStoredLanguageOutsideTheListShowsEnglishAndItsFlag) {
    engine::PlayerPrefs::SetInt("Language", 42);
    // With the intro marked as seen before the scene starts, no tap is needed to get past it.
    zdr::GameIntroAnimation::Finished = true;
    Start("Entry");
    Frame();
    TapControl("MainMenu/SettingsButton");
    Frame();
    EXPECT_EQ(Level::GameLanguage, 0);
    EXPECT_EQ(LocalizationManager::FileName, "Lang");
    EXPECT_TRUE(Find("Settings/FlagEnglish")->GetComponent<zdr::ControlButton>()->IsButtonSelected);
}

}  // namespace
