/*
 * Chooses the game's language, loads its string table and looks texts up in it. Initialize depends
 * on its order: the device language is stored unless the player has chosen one, the path is built
 * from the stored language, and only then are the tables read. Lookups try the chosen table and
 * then the English one. A language change writes the setting but leaves the loaded tables alone,
 * so new texts appear after the next load. One set of reported ids keeps each warning from
 * repeating.
 */
#include "game/core/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "common/SettingKey.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/progress/ProgressStore.h"
#include "engine/resources/Resources.h"
#include "engine/strings/StringTableText.h"

namespace zdr {
namespace {


const std::string& LanguageKeyName() {
    static const std::string k = SettingKeyName(SettingKey::Language);
    return k;
}

}  // namespace

void LocalizationManager::Initialize() {
    CheckDefaultLanguage();
    SetFileLocalization(false);
    LoadLocalizationFile();
}

void LocalizationManager::CheckDefaultLanguage() {
    if (ResetCustomLanguage) {
        // Dropping the mark of a player's choice makes the test below take the device language
        // again.
        ProgressStore::Current().SetInt(HasCustomLanguageKey, 0);
        ProgressStore::Current().Save();
    }
    // While the mark is 0 the device language replaces the stored one at each start. Passing false
    // for the player's choice keeps the mark at 0, and no reload is needed because Initialize
    // loads the table next.
    if (ProgressStore::Current().GetInt(HasCustomLanguageKey, 0) == 0)
        SetCurrentLanguage(GetCurrentSystemLanguage(), false, false);
}

void LocalizationManager::SetFileLocalization(bool /*onStart*/) {
    FileName = LanguageName(GetCurrentLanguage());
    LocalizationFilePath = std::string(kBasePath) + FileName;
}

void LocalizationManager::LoadLocalizationFile() {
    // Both tables are emptied first, so a failed load leaves no texts of the previous language
    // behind.
    Strings = Table{};
    FallbackStrings = Table{};
    const std::string english = std::string(kBasePath) + LanguageName(Language::Lang);
    std::string path = LocalizationFilePath;
    auto file = engine::Resources::LoadText(path);
    if (!file && path != english) {
        if (FirstReport(path))
            engine::Log::Warning("String table \"", path, "\" is missing; playing in English");
        path = english;
        file = engine::Resources::LoadText(path);
    }
    if (!file) {
        engine::Log::Error("String table \"", path, "\" is missing; every text is empty");
        return;
    }
    // `CheckDuplicates` only repeated a lookup whose result was never used;
    // duplicates are handled the same either way.
    ParseTable(file->text(), file->path(), LocalizationSeparator, CommentCharacter, Strings);
    // When English is the main table, the fallback stays empty; a second copy could not add a key.
    if (path == english) return;
    if (auto en = engine::Resources::LoadText(english))
        ParseTable(en->text(), en->path(), LocalizationSeparator, CommentCharacter, FallbackStrings);
}

// True only the first time an id is inserted; ids last until ResetClassState.
bool LocalizationManager::FirstReport(const std::string& id) { return reported_.insert(id).second; }

void LocalizationManager::ParseTable(std::string_view text, const std::string& file,
                                     const std::vector<std::string>& separators,
                                     const std::string& commentCharacter, Table& out) {
    std::vector<engine::StringTableText::Problem> problems;
    // The first entry of a repeated key wins: "A" followed by "B" under one key keeps "A".
    for (auto& e : engine::StringTableText::Read(text, {separators, commentCharacter}, problems))
        if (!out.contains(e.key)) out.emplace(std::move(e.key), std::move(e.text));
    for (const auto& p : problems) engine::Log::Warning(file, ":", p.line, ": ", p.message);
}

bool LocalizationManager::HasTable(Language lang) {
    // Only asks whether a file resolves under one of the three suffixes; the table is not parsed.
    return !engine::Resources::Resolve(std::string(kBasePath) + LanguageName(lang), {".txt", ".bytes", ""}).empty();
}

std::string LocalizationManager::GetString(const std::string& key) {
    if (key.empty()) return {};
    if (auto it = Strings.find(key); it != Strings.end()) return it->second;
    auto en = FallbackStrings.find(key);
    // A key that neither table has gives an empty text without a warning.
    if (en == FallbackStrings.end()) return {};
    // The id names the file and not the key, so one missing key speaks for the whole table;
    // "#keys" keeps it apart from the report of a missing file.
    if (FirstReport(LocalizationFilePath + "#keys"))
        engine::Log::Warning("String table \"", LocalizationFilePath, "\" has no text for \"", key,
                             "\"; showing the English text (further keys it lacks are not reported; --check-data "
                             "lists them all)");
    return en->second;
}

Language LocalizationManager::GetCurrentLanguage() {
    const Language stored = LanguageFromInt(ProgressStore::Current().GetInt(LanguageKeyName(), 0));
    // English is returned without a table check, as there is nothing further to fall back to. The
    // stored number is left as it is, so the choice counts again once its table is back.
    if (stored == Language::Lang || HasTable(stored)) return stored;
    // A chosen language whose table went away plays in English.
    const std::string path = std::string(kBasePath) + LanguageName(stored);
    if (FirstReport(path)) engine::Log::Warning("String table \"", path, "\" is missing; playing in English");
    return Language::Lang;
}

namespace {

// The language a locale names, or none for one the game does not know.
std::optional<Language> KnownLanguage(std::string_view locale) {
    // Cuts encoding and modifier, then evens out case and separator: "de_DE.UTF-8" becomes "de_de"
    // and gives "de", while "zh-Hans-CN" becomes "zh_hans_cn" and passes the prefix test below.
    std::string l(locale.substr(0, locale.find_first_of(".@")));
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(l.begin(), l.end(), '-', '_');
    const std::string lang = l.substr(0, l.find('_'));
    if (lang == "en") return Language::Lang;
    if (lang == "fr") return Language::NEW_LANG_FR;
    if (lang == "de") return Language::NEW_LANG_DE;
    if (lang == "hu") return Language::NEW_LANG_HU;
    if (lang == "it") return Language::NEW_LANG_IT;
    if (lang == "pl") return Language::NEW_LANG_PL;
    if (lang == "ru") return Language::NEW_LANG_RU;
    if (lang == "es") return Language::NEW_LANG_SP;
    if (lang == "zh") {
        // Only simplified Chinese has a table; traditional and unspecified Chinese read English.
        if (l == "zh_cn" || l == "zh_sg" || l.starts_with("zh_hans")) return Language::NEW_LANG_CH;
        // This is an answer and not "none": with the preferences "zh_TW" then "fr", the search in
        // GetCurrentSystemLanguage ends here in English.
        return Language::Lang;
    }
    return std::nullopt;
}

}  // namespace

Language LocalizationManager::LanguageFromLocale(std::string_view locale) {
    return KnownLanguage(locale).value_or(Language::Lang);
}

std::vector<std::string> LocalizationManager::SystemLocales() {
    std::vector<std::string> out;
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            // Empty entries are skipped: "de::fr" gives "de" and "fr".
            if (colon != 0) out.emplace_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        // Only the first of the three variables that is set and not empty counts, and it ranks
        // behind the whole LANGUAGE list.
        out.emplace_back(v);
        break;
    }
    return out;
}

Language LocalizationManager::GetCurrentSystemLanguage() {
    for (const std::string& locale : SystemLocales()) {
        const std::optional<Language> lang = KnownLanguage(locale);
        if (!lang) continue;  // a language the game does not know: ask the next preference
        // For "nl", "de", "fr" with no German table, "nl" is unknown and skipped, "de" is reported
        // once, and "fr" is returned if its table exists.
        if (*lang == Language::Lang || HasTable(*lang)) return *lang;
        // The device asks for a language without a table: the next preference, or English.
        if (FirstReport(std::string(kBasePath) + LanguageName(*lang)))
            engine::Log::Info("no string table for the device language ", locale, " (", LanguageName(*lang),
                              "); trying the next preferred language, then English");
    }
    return Language::Lang;
}

void LocalizationManager::SetCurrentLanguage(Language newLang, bool reload, bool selectedByPlayer) {
    if (selectedByPlayer) {
        // Saved before the comparison below, so picking the language already in use still counts
        // as the player's choice and stops the device language from replacing it.
        ProgressStore::Current().SetInt(HasCustomLanguageKey, 1);
        ProgressStore::Current().Save();
    }
    // Compared with the stored setting: the level has not read its settings
    // yet when the device language is checked at wake.
    if (newLang == GetCurrentLanguage()) return;
    ProgressStore::Current().SetInt(LanguageKeyName(), static_cast<int>(newLang));
    ProgressStore::Current().Save();
    GameLanguage = static_cast<int>(newLang);
    if (!reload) return;
    // The whole game restarts in the new language, behind the loading picture.
    if (RestartIn)
        RestartIn(kEntryScene);
    else
        engine::SceneManager::LoadScene(kEntryScene);
}

void LocalizationManager::Reflect(engine::Reflector& r) {
    r.Field("LocalizationSeparator", LocalizationSeparator);
    r.Field("CommentCharacter", CommentCharacter);
    r.Field("CheckDuplicates", CheckDuplicates);
    r.Field("ResetCustomLanguage", ResetCustomLanguage);
}

void LocalizationManager::ResetClassState() {
    LocalizationFilePath.clear();
    FileName.clear();
    Strings.clear();
    FallbackStrings.clear();
    // Forgetting the reported ids lets each warning appear once more after a reset.
    reported_.clear();
    RestartIn = nullptr;
}

}  // namespace zdr
