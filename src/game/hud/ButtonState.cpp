/*
 * Supplies the names of the button states to the engine's enum support.
 */
#include "game/hud/ButtonState.h"

namespace {
// A name's position is its value, so the order must follow the enum.
const char* const kNames[] = {"Hover", "Normal", "Pressed"};
}  // namespace

const engine::EnumInfo& engine::EnumTraits<zdr::ButtonState>::Info() {
    static const engine::EnumInfo info = engine::EnumInfo::Dense("ButtonState", kNames);
    return info;
}
