#pragma once
#include <string>

namespace artgen {

// A single picture: an inventory icon set, a cursor, a bubble icon or a HUD
// picture (buttons come as three, by state).
struct PictureEntry {
    enum class Kind { Inventory, Cursor, Bubble, Hud };
    Kind kind = Kind::Inventory;
    std::string name;     // IT_Key, hand, fridge...
    std::string drawing;  // what the painter draws
    int line = 0;
    std::string file;
    double size = 64;     // reference pixels
    double width = 0, height = 0;  // HUD pictures: their own size, reference pixels
};

}  // namespace artgen
