/*
 * Maps each setting to the text key it is stored under, through one name table built on first use.
 */
#include "common/SettingKey.h"

const engine::EnumInfo& engine::EnumTraits<zdr::SettingKey>::Info() {
    // Names and numbers must match the enumeration by hand. Renaming an entry changes its storage
    // key, so values saved under the old name are no longer found.
    static const EnumInfo info{"SettingKey",
                               {{"AudioEnabled", 0},
                                {"AudioLevel", 1},
                                {"MusicEnabled", 2},
                                {"MusicLevel", 3},
                                {"TimedGame", 4},
                                {"TrickCamera", 5},
                                {"LastLoadedLevel", 6},
                                {"Language", 7},
                                {"LastLoadedLevel2", 8},
                                {"Sensibility", 9},
                                {"Fullscreen", 10},
                                {"WindowX", 11},
                                {"WindowY", 12},
                                {"WindowWidth", 13},
                                {"WindowHeight", 14}}};
    return info;
}

namespace zdr {

std::string SettingKeyName(SettingKey key) {
    const char* n = engine::EnumTraits<SettingKey>::Info().NameOf(static_cast<int>(key));
    // A number without a name becomes its decimal text, so 15 gives "15" instead of building a
    // string from null.
    return n ? n : std::to_string(static_cast<int>(key));
}

}  // namespace zdr
