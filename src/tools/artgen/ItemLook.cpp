/*
 * Prefers the look's own colour, then the parsed fallback, then a default Rgb.
 */
#include "tools/artgen/ItemLook.h"

namespace artgen {

Rgb ItemLook::color(const std::string& name, const char* fallback) const {
    auto it = colors.find(name);
    if (it != colors.end()) return it->second;
    return Rgb::Parse(fallback).value_or(Rgb{});
}

}  // namespace artgen
