/*
 * Pairs each edition's name with its value for lookups by name.
 */
#include "common/AppName.h"

const engine::EnumInfo& engine::EnumTraits<zdr::AppName>::Info() {
    static const EnumInfo info{"AppName", {{"ZDR1", 0}, {"ZDR2", 1}}};
    return info;
}
