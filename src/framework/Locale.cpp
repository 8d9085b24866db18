/*
 * Builds a locale from two codes, or cuts both by position from one text, without checking
 * letters, case or the separator.
 */
#include "framework/Locale.h"

namespace QV {

Locale::Locale(std::string language, std::string country)
    : LanguageCode(std::move(language)), CountryCode(std::move(country)) {}

Locale::Locale(const std::string& localeString) {
    if (localeString.size() > 4) {
        LanguageCode = localeString.substr(0, 2);
        CountryCode = localeString.substr(3, 2);
        return;
    }
    LanguageCode = localeString.size() >= 2 ? localeString.substr(0, 2) : "en";
    CountryCode = "US";
}

}  // namespace QV
