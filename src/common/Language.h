#pragma once
#include <string>

#include "engine/core/EnumInfo.h"

namespace zdr {

// The member name is also the file name of the language's string table.
enum class Language : int {
    Lang = 0,  // English, the default
    NEW_LANG_SP = 1,
    NEW_LANG_FR = 2,
    NEW_LANG_DE = 3,
    NEW_LANG_IT = 4,
    NEW_LANG_PL = 5,
    NEW_LANG_HU = 6,
    NEW_LANG_CH = 7,
    NEW_LANG_RU = 8,
};

inline constexpr int kLanguageCount = 9;

// A stored value outside the enumeration reads as `Lang`.
inline Language LanguageFromInt(int value) {
    return value >= 0 && value < kLanguageCount ? static_cast<Language>(value) : Language::Lang;
}

std::string LanguageName(Language lang);

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::Language)
