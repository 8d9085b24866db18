#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/Locale.h"

namespace QV {

// The framework's own small string table, apart from the game's texts.
// Files hold lines of the form "key" = "value", with \n, \t, \\ and \uXXXX
// escapes in the value.
class Language {
public:
    // Reads a text resource by path; nullopt when there is none.
    using Reader = std::function<std::optional<std::string>(const std::string& path)>;

    static std::optional<Locale> GetCurrentLocale();
    static Locale GetSystemLocale();

    // languagePath/ll_CC, then languagePath/ll, then languagePath/en. When
    // none is there the table and locale stay as they were and the log says
    // "no languages found". Without a reader the game's text resources are read.
    static void Load(const std::string& languagePath, std::optional<Locale> locale = std::nullopt,
                     const Reader& reader = {});
    static std::string Get(const std::string& key);
    // Element 0 is the key, then name/value pairs for "{name}".
    static std::string GetStringWithParams(const std::vector<std::string>& ckey);
    static std::string GetStringWithParams(const std::string& key, const std::map<std::string, std::string>& params);

    static void Reset();
};

}  // namespace QV
