/*
 * Gives the name table of Language and a lookup of a single name; the table is built once, on
 * first use.
 */
#include "common/Language.h"

const engine::EnumInfo& engine::EnumTraits<zdr::Language>::Info() {
    static const EnumInfo info{"Language",
                               {{"Lang", 0},
                                {"NEW_LANG_SP", 1},
                                {"NEW_LANG_FR", 2},
                                {"NEW_LANG_DE", 3},
                                {"NEW_LANG_IT", 4},
                                {"NEW_LANG_PL", 5},
                                {"NEW_LANG_HU", 6},
                                {"NEW_LANG_CH", 7},
                                {"NEW_LANG_RU", 8}}};
    return info;
}

namespace zdr {

std::string LanguageName(Language lang) {
    const char* n = engine::EnumTraits<Language>::Info().NameOf(static_cast<int>(lang));
    // A null from NameOf becomes the default language's name, because a std::string must not be
    // built from a null pointer.
    return n ? n : "Lang";
}

}  // namespace zdr
