/*
 * Pairs each GameMode name with its number, built once.
 */
#include "game/level/GameMode.h"

const engine::EnumInfo& engine::EnumTraits<zdr::GameMode>::Info() {
    static const EnumInfo info{"GameMode", {{"Classic", 0}, {"Modern", 1}}};
    return info;
}
