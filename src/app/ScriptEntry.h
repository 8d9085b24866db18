#pragma once
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace app {

// One line of a scripted-input file.
struct ScriptEntry {
    enum class Kind { TapObject, TapWorld, TapScreen, Key, Select };
    Kind kind = Kind::TapScreen;
    double at = 0;                // run seconds
    std::string object;           // TapObject: path from the scene root, without "@"; Select: the object's type
    engine::Vector2 point;        // TapWorld: world units; TapScreen: pixels, y down
    engine::KeyCode key = engine::KeyCode::None;
    int line = 0;                 // in the script file, for messages
};

}  // namespace app
