/*
 * The language the game runs in can come from the device locale, from the stored preferences or
 * from a call to SetCurrentLanguage, and these tests pin down which one wins. The fixture plays a
 * small scene with a level on a device whose locale is given through LC_ALL. The results are then
 * read from the static members of LocalizationManager and Level and from PlayerPrefs. Preferences
 * survive from one scene start to the next within a test, so a test can choose a language, start
 * again under another locale and see what is kept.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/LocalizationManager.h"
#include "game/level/Level.h"
#include "FrontendFixture.h"

using engine::PlayerPrefs;
using zdr::Language;
using zdr::Level;
using zdr::LocalizationManager;

namespace {

class LanguageChoiceTest : public frontendtest::FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        // The text is copied because a later setenv may change the storage getenv points to. The
        // flag keeps an unset variable apart from one set to an empty string.
        const char* old = std::getenv("LC_ALL");
        savedLocale_ = old ? old : "";
        hadLocale_ = old != nullptr;
        // While this key is missing the device locale decides, so a test begins as if the player
        // had not chosen yet.
        PlayerPrefs::DeleteKey(LocalizationManager::HasCustomLanguageKey);
    }
    void TearDown() override {
        // LC_ALL belongs to the whole process, so it goes back to its former state, unset
        // included, before another test can read it.
        if (hadLocale_) setenv("LC_ALL", savedLocale_.c_str(), 1);
        else unsetenv("LC_ALL");
        FrontendFixture::TearDown();
    }
    // One scene start on a device set to `locale`.
    LocalizationManager& StartOn(const char* locale) {
        // The locale must be set before Play, because the language is settled while the scene
        // starts.
        setenv("LC_ALL", locale, 1);
        auto scene = std::make_unique<engine::Scene>("T");
        AddLevel(*scene);
        engine::Scene& s = Play(std::move(scene));
        return *s.Find("Level/Localization")->GetComponent<LocalizationManager>();
    }

    std::string savedLocale_;
    bool hadLocale_ = false;
};

TEST(LanguageFromLocale, MapsTheDeviceLanguages) {
    struct Case {
        const char* locale;
        Language lang;
    };
    // Region, encoding and modifier do not matter for French, German or Italian: "fr_FR.UTF-8",
    // "de_DE" and "it_IT@euro" map by their first two letters. Chinese needs more: zh_CN, zh_SG
    // and zh-Hans give NEW_LANG_CH, while zh_TW and a bare "zh" fall back to Lang, as do
    // unsupported languages, "C" and an empty string.
    const Case cases[] = {
        {"fr_FR.UTF-8", Language::NEW_LANG_FR}, {"de_DE", Language::NEW_LANG_DE}, {"hu", Language::NEW_LANG_HU},
        {"it_IT@euro", Language::NEW_LANG_IT},  {"pl_PL", Language::NEW_LANG_PL}, {"ru_RU.UTF-8", Language::NEW_LANG_RU},
        {"es_MX", Language::NEW_LANG_SP},       {"zh_CN.UTF-8", Language::NEW_LANG_CH},
        {"zh-Hans", Language::NEW_LANG_CH},     {"zh_SG", Language::NEW_LANG_CH},
        {"zh_TW", Language::Lang},              {"zh", Language::Lang},
        {"pt_PT", Language::Lang},              {"en_US.UTF-8", Language::Lang},
        {"C", Language::Lang},                  {"", Language::Lang},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalizationManager::LanguageFromLocale(c.locale), c.lang) << c.locale;
}

TEST_F(LanguageChoiceTest, AnUnsupportedDeviceLanguageRunsInEnglish) {
    LocalizationManager& loc = StartOn("pt_BR.UTF-8");
    EXPECT_EQ(LocalizationManager::FileName, "Lang");
    EXPECT_EQ(LocalizationManager::LocalizationFilePath, "Localization/Final/Lang");
    EXPECT_EQ(Level::GameLanguage, 0);
    EXPECT_EQ(LocalizationManager::GetString("GOODJOBMSG"), "Good job! The viewers loved it.");
    EXPECT_EQ(LocalizationManager::GetString("NO_SUCH_KEY"), "");
    EXPECT_EQ(LocalizationManager::GetString(""), "");
    // Comparing addresses proves that GetDictionary hands out the Strings table itself and not a
    // copy with the same texts.
    EXPECT_EQ(&LocalizationManager::GetDictionary(), &LocalizationManager::Strings);
    (void)loc;
}

TEST_F(LanguageChoiceTest, ThePlayersChoiceOutlivesADeviceChange) {
    StartOn("pt_BR");
    LocalizationManager::SetCurrentLanguage(Language::NEW_LANG_DE, false, true);
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("HasCustomLanguageKey"), 1);
    EXPECT_EQ(Level::GameLanguage, 3);

    engine::LogCapture log;
    // The French locale alone would give language 2. The stored 3 still wins, because
    // HasCustomLanguageKey is 1.
    StartOn("fr_FR.UTF-8");
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), Language::NEW_LANG_DE);
    EXPECT_EQ(LocalizationManager::FileName, "NEW_LANG_DE");
    EXPECT_EQ(Level::GameLanguage, 3);
    // The German table ships: its texts are loaded, nothing is reported missing.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "String table \"Localization/Final/NEW_LANG_DE\" is missing"));
    EXPECT_EQ(LocalizationManager::GetString("MENU_PLAY"), "Spielen");
}

// As long as no choice is recorded, a scene start writes the device's language into the Language
// preference: fr_FR stores 2, then en_GB overwrites it with 0. A stored Language is therefore no
// sign that the player chose it; that is what HasCustomLanguageKey tells.
TEST_F(LanguageChoiceTest, UntilThePlayerChoosesTheDeviceIsFollowedBothWays) {
    engine::LogCapture quiet;  // no French table ships
    StartOn("fr_FR");
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 2);
    EXPECT_EQ(Level::GameLanguage, 2);
    StartOn("en_GB");
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 0) << "back to English with the device";
    EXPECT_EQ(LocalizationManager::FileName, "Lang");
    EXPECT_EQ(Level::GameLanguage, 0);
}

TEST_F(LanguageChoiceTest, ResetCustomLanguageFollowsTheDeviceAgain) {
    PlayerPrefs::SetInt("HasCustomLanguageKey", 1);
    PlayerPrefs::SetInt("Language", 3);
    setenv("LC_ALL", "en_US", 1);
    auto scene = std::make_unique<engine::Scene>("T");
    AddLevel(*scene);
    // The flag is set on the component before Play, so the start of the scene already sees it. It
    // clears the recorded choice, and the stored German 3 gives way to 0 from en_US.
    scene->Find("Level/Localization")->GetComponent<LocalizationManager>()->ResetCustomLanguage = true;
    Play(std::move(scene));
    EXPECT_EQ(PlayerPrefs::GetInt("HasCustomLanguageKey"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 0);
}

TEST_F(LanguageChoiceTest, AStoredValueOutsideTheEnumerationReadsTheEnglishTable) {
    PlayerPrefs::SetInt("HasCustomLanguageKey", 1);
    PlayerPrefs::SetInt("Language", 12);
    engine::LogCapture log;
    // The German locale shows which rule applies: if the device were asked, the result would be
    // NEW_LANG_DE. The choice is marked as the player's, so the stored 12 is read instead, and as
    // it names no language it counts as Lang, without a warning.
    StartOn("de_DE");
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), Language::Lang);
    EXPECT_EQ(LocalizationManager::FileName, "Lang");
    EXPECT_EQ(LocalizationManager::GetString("ZONE_HALL"), "Hall");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(LanguageChoiceTest, ChoosingALanguageRestartsFromTheEntrySceneOnlyWhenItChanges) {
    // The runtime is here so that a requested scene change can be read from pendingScene. No frame
    // is run, so a request stays pending.
    engine::HeadlessBackend backend;
    engine::Runtime runtime(backend);
    LocalizationManager::SetCurrentLanguage(Language::Lang, true, true);
    EXPECT_EQ(PlayerPrefs::GetInt("HasCustomLanguageKey"), 1);
    // Picking the language that already runs records the choice but writes no Language value and
    // asks for no scene. The change to Italian below does both.
    EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
    EXPECT_EQ(runtime.pendingScene(), "");

    LocalizationManager::SetCurrentLanguage(Language::NEW_LANG_IT, true, true);
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 4);
    EXPECT_EQ(runtime.pendingScene(), "Entry");
}

}  // namespace
