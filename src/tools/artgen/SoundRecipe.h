#pragma once
#include <string>
#include <vector>

#include "tools/artgen/Voice.h"

namespace artgen {

// A short effect written as Sound/sfx_hi/<name>.wav.
struct SoundRecipe {
    std::string name;
    std::string file;
    int line = 0;
    double duration = 0.3;
    double gain = 1.0;
    std::vector<Voice> voices;
};

}  // namespace artgen
