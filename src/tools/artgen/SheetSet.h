#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/artgen/AnimationEntry.h"
#include "tools/artgen/Rgb.h"

namespace artgen {

// A character or an item: its sheets, the prefab that lists them, and how it is drawn.
struct SheetSet {
    enum class Kind { Character, Item };
    Kind kind = Kind::Character;
    std::string file;
    std::string name;            // Pranko, DoorLeft, Fridge...
    std::string drawing;         // painter: pranko, grumbold, fridge, door_left...
    std::string folder;          // resource folder of the sheets, ends with '/'
    std::string prefab;          // resource path of the prefab, no extension
    double cellWidth = 100, cellHeight = 100;  // reference pixels
    double anchorX = -1, anchorY = -1;  // the owner's point in a cell; default bottom centre
    double scale = 2;
    int maxColumns = 8;
    double depth = 32;           // AnimationGUIDepth of the controller
    std::map<std::string, Rgb> colors;
    std::map<std::string, double> sizes;
    std::vector<AnimationEntry> animations;
};

}  // namespace artgen
