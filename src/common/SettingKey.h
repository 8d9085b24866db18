#pragma once
#include <string>

#include "engine/core/EnumInfo.h"

namespace zdr {

// Settings are stored under the member name.
enum class SettingKey : int {
    AudioEnabled = 0,
    AudioLevel = 1,
    MusicEnabled = 2,
    MusicLevel = 3,
    TimedGame = 4,
    TrickCamera = 5,
    LastLoadedLevel = 6,
    Language = 7,
    LastLoadedLevel2 = 8,
    Sensibility = 9,
    // The window as the player left it.
    Fullscreen = 10,
    WindowX = 11,
    WindowY = 12,
    WindowWidth = 13,
    WindowHeight = 14,
};

// The preference key of a setting.
std::string SettingKeyName(SettingKey key);

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::SettingKey)
