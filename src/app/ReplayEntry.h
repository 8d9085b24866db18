#pragma once
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace app {

// One line of a scripted-input file.
struct ReplayEntry {
    enum class Kind { TapObject, TapWorld, TapScreen, PadTap, Key, Select, Focus, Stick, Motion };
    Kind kind = Kind::TapScreen;
    double at = 0;                // run seconds
    std::string object;           // TapObject: path from the scene root, without "@"; Select: the object's type
    engine::Vector2 point;        // TapWorld: world units; TapScreen: pixels, y down; Stick: axes -1..1, y down;
                                  // Motion: a held pointer's push in pixels, y down
    engine::KeyCode key = engine::KeyCode::None;
    int button = 0;        // taps: 0 left (the touch), 1 right, 2 middle; PadTap: A, where the pointer is
    bool focused = true;   // Focus: the window came back (true) or went away
    int line = 0;                 // in the script file, for messages
    // Taps: how long the finger stays down (0: one frame), where it goes
    // meanwhile (seconds after the press, screen pixels y down), and what a
    // recording saw under it ("@Object/Path"; checked on replay, never aimed at).
    double hold = 0;
    struct Move {
        double after = 0;
        engine::Vector2 point;
    };
    std::vector<Move> path;
    std::string hit;
};

}  // namespace app
