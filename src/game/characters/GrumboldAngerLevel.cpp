/*
 * Describes the three anger levels to the engine by name and number, in one table built on first
 * use.
 */
#include "game/characters/Grumbold.h"

const engine::EnumInfo& engine::EnumTraits<zdr::GrumboldAngerLevel>::Info() {
    static const EnumInfo info{"GrumboldAngerLevel", {{"Level1", 0}, {"Level2", 1}, {"Level3", 2}}};
    return info;
}
