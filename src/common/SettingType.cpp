/*
 * Supplies the table of names and numbers for SettingType, built on first use.
 */
#include "common/SettingType.h"

const engine::EnumInfo& engine::EnumTraits<zdr::SettingType>::Info() {
    static const EnumInfo info{"SettingType", {{"Int", 0}, {"Float", 1}, {"String", 2}}};
    return info;
}
