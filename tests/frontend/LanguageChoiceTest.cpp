/*
 * Checks which language the game starts in, given the device's locale, the player's stored choice
 * and the string tables that exist. A test sets environment variables and preferences, starts a
 * scene holding the localization component, then reads the static language state and the stored
 * keys. A stored choice counts only while its custom flag is set; otherwise the device decides at
 * every scene start and the stored language is overwritten. Since environment, preferences and
 * language state are shared by the process, the fixture clears the flag and guards the locale
 * variables.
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
#include "../support/SavedEnvironment.h"

using engine::PlayerPrefs;
using zdr::Language;
using zdr::Level;
using zdr::LocalizationManager;

namespace {

class LanguageChoiceTest : public frontendtest::FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        // With the flag left over from another test, a stored language would win over the locale
        // the test sets.
        PlayerPrefs::DeleteKey(LocalizationManager::HasCustomLanguageKey);
    }
    // One scene start on a device set to `locale`.
    LocalizationManager& StartOn(const char* locale) {
        // LC_ALL outranks the other locale variables, so the machine's own LANG cannot change the
        // outcome. It must be set before the scene starts, which is when the language is chosen.
        setenv("LC_ALL", locale, 1);
        auto scene = std::make_unique<engine::Scene>("T");
        AddLevel(*scene);
        engine::Scene& s = Play(std::move(scene));
        return *s.Find("Level/Localization")->GetComponent<LocalizationManager>();
    }

    // Guards the locale variables for the length of a test, so that its setenv calls do not carry
    // over to the next one.
    testsupport::SavedEnvironment device_{testsupport::kLocaleVariables};
};

TEST(LanguageFromLocale, MapsTheDeviceLanguages) {
    struct Case {
        const char* locale;
        Language lang;
    };
    // Encoding, modifier and usually the region are ignored: "it_IT@euro" is Italian and "es_MX"
    // Spanish. Chinese is the exception, as only the forms for the simplified script (CN, SG,
    // Hans) have a table; "zh_TW" and a bare "zh" fall to Lang, the English table, like any
    // unknown language.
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
    // An unknown or empty key gives an empty string rather than the key itself or an error.
    EXPECT_EQ(LocalizationManager::GetString("NO_SUCH_KEY"), "");
    EXPECT_EQ(LocalizationManager::GetString(""), "");
    EXPECT_EQ(&LocalizationManager::GetDictionary(), &LocalizationManager::Strings);
    (void)loc;
}

TEST_F(LanguageChoiceTest, ThePlayersChoiceOutlivesADeviceChange) {
    StartOn("pt_BR");
    LocalizationManager::SetCurrentLanguage(Language::NEW_LANG_DE, false, true);
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("HasCustomLanguageKey"), 1);
    EXPECT_EQ(Level::GameLanguage, 3);

    // Installed after the first start, so it holds only what the second one reports.
    engine::LogCapture log;
    StartOn("fr_FR.UTF-8");
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), Language::NEW_LANG_DE);
    EXPECT_EQ(LocalizationManager::FileName, "NEW_LANG_DE");
    EXPECT_EQ(Level::GameLanguage, 3);
    // The German table ships: its texts are loaded, nothing is reported missing.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "String table \"Localization/Final/NEW_LANG_DE\" is missing"));
    EXPECT_EQ(LocalizationManager::GetString("MENU_PLAY"), "Spielen");
}

// No custom flag is set here, so the 3 stored for German is no choice of the player's: the second
// start replaces it with 0 instead of reading it back.
TEST_F(LanguageChoiceTest, UntilThePlayerChoosesTheDeviceIsFollowedBothWays) {
    StartOn("de_DE");
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 3);
    EXPECT_EQ(Level::GameLanguage, 3);
    StartOn("en_GB");
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 0) << "back to English with the device";
    EXPECT_EQ(LocalizationManager::FileName, "Lang");
    EXPECT_EQ(Level::GameLanguage, 0);
}

// The locale maps to Polish but there is no Polish table, so the game falls back to English
// completely: file name, current language and level setting all agree. The note must stay below a
// warning, as the player has done nothing wrong.
TEST_F(LanguageChoiceTest, ADeviceLanguageWithoutATablePlaysInEnglishAndSaysSoOnce) {
    engine::LogCapture log;
    StartOn("pl_PL.UTF-8");
    EXPECT_EQ(LocalizationManager::FileName, "Lang");
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), Language::Lang) << "the flags show English";
    EXPECT_EQ(Level::GameLanguage, 0);
    EXPECT_EQ(LocalizationManager::GetString("MENU_PLAY"), "Play");
    StartOn("pl_PL.UTF-8");
    int told = 0;
    // Adds 1 for each record holding the message, so a repeat at the second scene start would give
    // 2.
    for (const engine::LogRecord& r : log.records())
        told += r.text.find("no string table for the device language pl_PL.UTF-8") != std::string::npos;
    EXPECT_EQ(told, 1) << "once per table, not per scene";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "playing in English is no fault";
}

// Unlike a device language without a table, a missing table for the player's own choice is worth a
// warning: a language that was asked for is not delivered. The stored value is 1 with the flag
// set, so the device is not asked.
TEST_F(LanguageChoiceTest, AStoredChoiceWhoseTableIsGonePlaysInEnglish) {
    PlayerPrefs::SetInt("HasCustomLanguageKey", 1);
    PlayerPrefs::SetInt("Language", static_cast<int>(Language::NEW_LANG_RU));
    engine::LogCapture log;
    StartOn("ru_RU");
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), Language::Lang);
    EXPECT_EQ(Level::GameLanguage, 0);
    EXPECT_EQ(LocalizationManager::GetString("MENU_PLAY"), "Play");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NEW_LANG_RU\" is missing; playing in English"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LanguageChoiceTest, TheDevicesPreferenceListIsReadInOrder) {
    struct Case {
        const char* language;  // LANGUAGE, or null for unset
        const char* lang;      // LANG
        Language expected;
    };
    // LANGUAGE is a colon-separated list read from the left; the first entry with a table wins,
    // and LANG counts only when none does. English is a match like any other, so "en_GB:de" stops
    // at once and never reaches German. Empty entries are skipped, and a LANG of "C" does not
    // switch the list off.
    const Case cases[] = {
        {nullptr, "de_DE.UTF-8", Language::NEW_LANG_DE},
        {"de", "en_US.UTF-8", Language::NEW_LANG_DE},
        {"en_GB:de", "de_DE", Language::Lang},
        {"pl:de", "en_US", Language::NEW_LANG_DE},     // no Polish table: the next preference
        {"pt_BR:de_AT", "C", Language::NEW_LANG_DE},   // a language the game does not know is passed over
        {"pl:fr", "de_DE", Language::NEW_LANG_DE},     // neither has a table: the locale
        {"pl", "fr_FR", Language::Lang},               // nothing the game has: English
        {"::de", nullptr, Language::NEW_LANG_DE},
        {"", "de_CH", Language::NEW_LANG_DE},
    };
    engine::LogCapture quiet;
    for (const Case& c : cases) {
        // A new guard for each case, so a variable set by one does not stay set for the next,
        // where null has to mean unset.
        testsupport::SavedEnvironment clean{testsupport::kLocaleVariables};
        if (c.language) setenv("LANGUAGE", c.language, 1);
        if (c.lang) setenv("LANG", c.lang, 1);
        EXPECT_EQ(LocalizationManager::GetCurrentSystemLanguage(), c.expected)
            << (c.language ? c.language : "(unset)") << " / " << (c.lang ? c.lang : "(unset)");
    }
}

TEST_F(LanguageChoiceTest, ResetCustomLanguageFollowsTheDeviceAgain) {
    PlayerPrefs::SetInt("HasCustomLanguageKey", 1);
    PlayerPrefs::SetInt("Language", 3);
    setenv("LC_ALL", "en_US", 1);
    auto scene = std::make_unique<engine::Scene>("T");
    AddLevel(*scene);
    // Must be set before Play, because the component acts on it as the scene starts. It drops the
    // stored German (3) and its flag, and the device's English is stored as 0.
    scene->Find("Level/Localization")->GetComponent<LocalizationManager>()->ResetCustomLanguage = true;
    Play(std::move(scene));
    EXPECT_EQ(PlayerPrefs::GetInt("HasCustomLanguageKey"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 0);
}

TEST_F(LanguageChoiceTest, AStoredValueOutsideTheEnumerationReadsTheEnglishTable) {
    PlayerPrefs::SetInt("HasCustomLanguageKey", 1);
    // The enumeration has no value 12. It is read as English, not as a reason to ask the device,
    // which is set to German here. No table is missing either, so there is no warning.
    PlayerPrefs::SetInt("Language", 12);
    engine::LogCapture log;
    StartOn("de_DE");
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), Language::Lang);
    EXPECT_EQ(LocalizationManager::FileName, "Lang");
    EXPECT_EQ(LocalizationManager::GetString("ZONE_HALL"), "Hall");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(LanguageChoiceTest, ChoosingALanguageRestartsFromTheEntrySceneOnlyWhenItChanges) {
    engine::HeadlessBackend backend;
    // The restart is requested from the runtime, so one must exist to hold the pending scene. It
    // uses the backend, which is declared first and therefore destroyed last.
    engine::Runtime runtime(backend);
    // English is already current: the choice is marked as the player's own, but no language is
    // written and no scene is requested.
    LocalizationManager::SetCurrentLanguage(Language::Lang, true, true);
    EXPECT_EQ(PlayerPrefs::GetInt("HasCustomLanguageKey"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
    EXPECT_EQ(runtime.pendingScene(), "");

    LocalizationManager::SetCurrentLanguage(Language::NEW_LANG_IT, true, true);
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 4);
    EXPECT_EQ(runtime.pendingScene(), "Entry");
}

}  // namespace
