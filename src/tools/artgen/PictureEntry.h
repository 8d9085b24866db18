#pragma once
#include <string>

namespace artgen {

// A single picture: an inventory icon set, a cursor or a bubble icon.
struct PictureEntry {
    enum class Kind { Inventory, Cursor, Bubble };
    Kind kind = Kind::Inventory;
    std::string name;     // IT_Key, hand, fridge...
    std::string drawing;  // what the painter draws
    int line = 0;
    std::string file;
    double size = 64;     // reference pixels
};

}  // namespace artgen
