/*
 * Reads colours from hex text and blends them component by component.
 */
#include "tools/artgen/Rgb.h"

#include <cctype>

namespace artgen {

std::optional<Rgb> Rgb::Parse(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        // The cast matters because tolower is undefined for negative char values other than EOF.
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        if (c >= '0' && c <= '9') v[i] = c - '0';
        else if (c >= 'a' && c <= 'f') v[i] = c - 'a' + 10;
        else return std::nullopt;
    }
    // Each pair of digits is one byte: "80" gives 128 / 255, about 0.502.
    return Rgb{(v[0] * 16 + v[1]) / 255.0, (v[2] * 16 + v[3]) / 255.0, (v[4] * 16 + v[5]) / 255.0};
}

Rgb Rgb::mix(const Rgb& o, double t) const {
    return Rgb{r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
}

}  // namespace artgen
