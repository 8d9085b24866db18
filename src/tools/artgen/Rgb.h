#pragma once
#include <optional>
#include <string>

namespace artgen {

// A colour with components in 0..1.
struct Rgb {
    double r = 0, g = 0, b = 0;

    // "#rrggbb"; nothing for anything else.
    static std::optional<Rgb> Parse(const std::string& text);
    Rgb mix(const Rgb& other, double t) const;
    Rgb darker(double amount) const { return mix(Rgb{0, 0, 0}, amount); }
    Rgb lighter(double amount) const { return mix(Rgb{1, 1, 1}, amount); }
};

}  // namespace artgen
