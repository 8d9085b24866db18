#pragma once
#include <string>

namespace QV {

// A language and a country, two letters each.
class Locale {
public:
    Locale(std::string language, std::string country);
    // "de_AT" or "de-AT"; a text of 4 characters or fewer keeps its first two as
    // the language (or "en" when shorter) and is in the US.
    explicit Locale(const std::string& localeString);

    std::string LanguageCode;
    std::string CountryCode;
};

}  // namespace QV
