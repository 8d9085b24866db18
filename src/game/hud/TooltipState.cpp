/*
 * Ties each TooltipState value to its name by position, so index 5 must stay UseWith.
 */
#include "game/hud/TooltipState.h"

namespace {
const char* const kNames[] = {"Examine", "Open", "Hide", "LookAt", "Use", "UseWith", "GoTo", "End"};
}  // namespace

const engine::EnumInfo& engine::EnumTraits<zdr::TooltipState>::Info() {
    static const engine::EnumInfo info = engine::EnumInfo::Dense("TooltipState", kNames);
    return info;
}
