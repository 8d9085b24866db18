/*
 * Gives the engine the names and numbers of the music speeds.
 */
#include "game/level/LevelMusicSpeed.h"

const engine::EnumInfo& engine::EnumTraits<zdr::LevelMusicSpeed>::Info() {
    static const EnumInfo info{"LevelMusicSpeed", {{"Slow", 0}, {"Normal", 1}, {"Fast", 2}}};
    return info;
}
