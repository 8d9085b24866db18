#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/Language.h"
#include "engine/core/Component.h"

namespace zdr {

// Loads the string table of the current language when the level wakes and
// hands out texts by key. The language follows the device until the player
// chooses one.
class LocalizationManager : public engine::Component {
public:
    using Table = std::unordered_map<std::string, std::string>;

    std::vector<std::string> LocalizationSeparator{"<>"};
    std::string CommentCharacter = ";";
    bool CheckDuplicates = false;
    bool ResetCustomLanguage = false;

    static inline std::string LocalizationFilePath;
    static inline std::string FileName;
    static inline Table Strings;
    // The English table, under a table of another language: a key the
    // translation lacks shows its English text.
    static inline Table FallbackStrings;
    // The language of the running game, as a `Language` number; the level
    // reads it from the settings (`Level::GameLanguage` names this value).
    static inline int GameLanguage = 0;
    static inline const std::string HasCustomLanguageKey = "HasCustomLanguageKey";
    static constexpr const char* kBasePath = "Localization/Final/";
    static constexpr const char* kEntryScene = "Entry";
    // How the game restarts from the menu scene after a language change; the
    // level loader of the running scene sets it (its blocking load), and
    // without one the scene is simply loaded.
    static inline std::function<void(const std::string& scene)> RestartIn;

    void Initialize();
    void CheckDefaultLanguage();
    void SetFileLocalization(bool onStart);
    void LoadLocalizationFile();

    // A key the running table lacks shows the English text (reported once
    // per table); the empty text for an empty key or one no table holds. The
    // key itself is never shown.
    static std::string GetString(const std::string& key);
    static const Table& GetDictionary() { return Strings; }
    // The stored setting; a value outside the enumeration, or a language
    // whose table is missing, reads as `Lang` (the game plays in English).
    static Language GetCurrentLanguage();
    // The first of the device's preferred languages (`SystemLocales`) that
    // the game has a table for; `Lang` when none.
    static Language GetCurrentSystemLanguage();
    // The device's locales, most preferred first: the LANGUAGE list, then
    // the one of LC_ALL, LC_MESSAGES and LANG that is set first.
    static std::vector<std::string> SystemLocales();
    // The device language from a locale name such as "fr_FR.UTF-8" or "zh-Hans".
    static Language LanguageFromLocale(std::string_view locale);
    static void SetCurrentLanguage(Language newLang, bool reload, bool selectedByPlayer);
    // Whether the language's string table is in the content folders.
    static bool HasTable(Language lang);

    // Reads one table text into `out`; faults are logged with `file` and line.
    static void ParseTable(std::string_view text, const std::string& file,
                           const std::vector<std::string>& separators, const std::string& commentCharacter,
                           Table& out);

    void Reflect(engine::Reflector& r) override;

    static void ResetClassState();

private:
    // Tables already reported missing or short, so a run names each once.
    static inline std::set<std::string> reported_;
    // Reports `what` under `id` once per run; false when it was reported before.
    static bool FirstReport(const std::string& id);
};

}  // namespace zdr
