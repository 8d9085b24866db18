#pragma once
#include <string>
#include <vector>

#include "tools/artgen/Facing.h"
#include "tools/artgen/SoundCue.h"

namespace artgen {

// One animation as described: what to draw in its cells and how the game plays them.
struct AnimationEntry {
    std::string state;        // member name of the state enumeration
    int line = 0;
    std::string motion;       // figure motion or item look
    Facing facing = Facing::Down;
    std::string actor;        // figure drawn inside the cells: an item's door passes, a character's catch
    std::string actorMotion;  // a character's actor: its motion, drawn behind the owner
    double actorX = 0, actorY = 0;  // ... and its offset from the anchor (reference pixels, y up)
    int frames = 1;           // cells drawn
    double fps = 10;
    bool looping = false;
    bool hold = false;
    bool blocking = false;
    bool hideOnEnd = false;
    bool infiniteLoop = false;
    std::vector<int> pattern; // playing order of cells; empty plays them in order
    std::vector<SoundCue> sounds;
    double deltaX = 0, deltaY = 0;  // extra offset on top of the sheet's anchor
};

}  // namespace artgen
