#include "game/characters/GrumboldAngerLevel.h"

namespace {
const char* const kNames[] = {"Level1", "Level2", "Level3"};
}  // namespace

const engine::EnumInfo& engine::EnumTraits<zdr::GrumboldAngerLevel>::Info() {
    static const engine::EnumInfo info = engine::EnumInfo::Dense("GrumboldAngerLevel", kNames);
    return info;
}
