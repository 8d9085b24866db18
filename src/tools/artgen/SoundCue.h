#pragma once
#include <string>

namespace artgen {

// A sound bound to a frame number of an animation.
struct SoundCue {
    int frame = 0;
    std::string file;  // below the sound folder, no extension
    int line = 0;
};

}  // namespace artgen
