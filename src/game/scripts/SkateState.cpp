/*
 * Gives the skate states their text names for the engine's enum support.
 */
#include "game/scripts/SkateState.h"

namespace {
// The order must follow the enum values: entry 3 is "ESS_Breath", which has value 3.
const char* const kNames[] = {"ESS_Skate", "ESS_Fall", "ESS_ComeBack", "ESS_Breath", "ESS_Shout", "ESS_Final"};
}  // namespace

const engine::EnumInfo& engine::EnumTraits<zdr::SkateState>::Info() {
    static const engine::EnumInfo info = engine::EnumInfo::Dense("SkateState", kNames);
    return info;
}
