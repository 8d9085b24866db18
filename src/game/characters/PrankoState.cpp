/*
 * Supplies the names of PrankoState for reflection, listed in the order of its values.
 */
#include "game/characters/PrankoState.h"

namespace {
const char* const kNames[] = {"Hover", "Action"};
}  // namespace

const engine::EnumInfo& engine::EnumTraits<zdr::PrankoState>::Info() {
    static const engine::EnumInfo info = engine::EnumInfo::Dense("PrankoState", kNames);
    return info;
}
