#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// The pointer a game controller's left stick drives. The SDL backend and
// scripted runs share it, so a scripted stick moves the pointer exactly as a
// held one does.
class StickPointer {
public:
    static constexpr float kDeadZone = 0.2f;
    // At full tilt the pointer crosses the frame's height in this many seconds.
    static constexpr float kSecondsPerHeight = 1.2f;

    // One axis (-1..1) past the dead zone, rescaled so movement starts gently.
    static float Tilt(float axis);
    // Moves by `stick` (axes -1..1, y down) over `seconds` inside a frame of
    // width x height pixels and moves the mouse along; false when the stick
    // rests. A resting stick lets the mouse take the pointer elsewhere.
    bool Tick(Vector2 stick, double seconds, float width, float height);
    // Where a tap goes: the pointer while the stick drives it, else the mouse
    // (pixels from the top left of a frame `height` high).
    Vector2 TapPoint(float height) const;
    Vector2 pointer() const { return pointer_; }
    void Forget() { known_ = false; }

private:
    Vector2 pointer_;
    bool known_ = false;
};

}  // namespace engine
