/*
 * Pairs the type texts with numbers that must match AnimationType.
 */
#include "game/animation/AnimationType.h"

const engine::EnumInfo& engine::EnumTraits<zdr::AnimationType>::Info() {
    static const engine::EnumInfo info{"AnimationType", {{"Single", 0}, {"Looping", 1}}};
    return info;
}
