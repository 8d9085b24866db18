#pragma once
#include <map>
#include <string>

#include "tools/artgen/Rgb.h"

namespace artgen {

// Body proportions (reference pixels) and colours of a figure kind.
struct FigureStyle {
    std::string kind;   // "pranko", "grumbold", "mother", "zorna" or "kid"
    std::string build;  // whose body and head it is drawn with: "pranko" or "grumbold"
    bool moustache = false;
    bool bun = false;   // hair gathered in a bun on top
    double thigh = 22, shin = 22, footHeight = 5, footLength = 13, heelLength = 4;
    double torso = 34, neck = 3, headRadius = 23;
    double upperArm = 19, foreArm = 18, handRadius = 5.5;
    double shoulderHalf = 14, hipHalf = 7;
    double chestWidth = 30, waistWidth = 27, hipWidth = 28, sideDepth = 20, belly = 0;
    double armWidth = 8, legWidth = 10, outline = 2.2;
    std::map<std::string, Rgb> colors;

    static FigureStyle ForKind(const std::string& kind);
    static bool IsKind(const std::string& kind);
    // Overrides one proportion by its name; false when there is no such name.
    bool setSize(const std::string& name, double value);
    // A colour by name; black when the style lacks it (every kind lists its own).
    Rgb color(const std::string& name) const;
    double height() const { return footHeight + thigh + shin + torso + neck + 2 * headRadius; }
};

}  // namespace artgen
