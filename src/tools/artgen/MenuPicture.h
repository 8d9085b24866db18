#pragma once
#include <string>
#include <vector>

#include "tools/artgen/Rgb.h"

namespace artgen {

// One drawing step of a menu picture, in the picture's own pixels (y down).
struct MenuShape {
    enum class Kind { Fill, Rect, Circle, Star, Polygon, Stripes, Text, Line };
    Kind kind = Kind::Fill;
    std::vector<double> at;            // rect: x y w h; circle, star, text: x y
    std::vector<std::vector<double>> points;  // polygon, line
    std::vector<Rgb> fill;             // one colour, or two for a top-to-bottom gradient; stripes: every band
    bool hasStroke = false;
    Rgb stroke;
    double line = 0;                   // stroke width
    double radius = 0;                 // rect corners, circle, star
    double inner = 0.45;               // star: inner radius share
    int corners = 5;                   // star points
    bool vertical = false;             // stripes run top to bottom (bands side by side)
    std::string text;
    double size = 32;
    bool bold = false;
    bool center = true;
    double alpha = 1;
};

// A state of a picture written under its own suffix (hover, pressed...).
struct MenuVariant {
    std::string suffix;
    double light = 0;    // > 0 lighter, < 0 darker
    double shiftX = 0, shiftY = 0;
};

// A menu picture (backgrounds, buttons, flags, cards, logos) drawn from shapes.
struct MenuPicture {
    std::string file;    // resource path without extension
    int width = 64, height = 64;
    std::vector<MenuShape> shapes;
    std::vector<MenuVariant> variants;  // none: one picture without suffix
    int outSize = 0;     // a square picture written at this many pixels; 0: its own size
    int line = 0;
};

}  // namespace artgen
