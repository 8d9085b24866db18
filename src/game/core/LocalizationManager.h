#pragma once
#include <functional>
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

    // The empty text for an empty or unknown key; the key itself is never shown.
    static std::string GetString(const std::string& key);
    static const Table& GetDictionary() { return Strings; }
    // The stored setting; a value outside the enumeration reads as `Lang`.
    static Language GetCurrentLanguage();
    static Language GetCurrentSystemLanguage();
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
};

}  // namespace zdr
