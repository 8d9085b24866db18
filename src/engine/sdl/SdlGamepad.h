#pragma once
#include <map>

#include "engine/backend/Backend.h"
#include "engine/input/StickPointer.h"
#include "engine/math/Vector2.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// Game controllers (SDL's GameController mapping) as the game's own input:
// the left stick moves the pointer, A taps where it points, the other
// buttons are keys (GamepadButtons).
class SdlGamepad {
public:
    SdlGamepad() = default;
    ~SdlGamepad();
    SdlGamepad(const SdlGamepad&) = delete;
    SdlGamepad& operator=(const SdlGamepad&) = delete;

    // True when the event was a controller's (and is taken).
    bool Handle(const SDL_Event& e);
    // Moves the pointer by the stick over `seconds`, inside a frame of
    // width x height pixels; false when the stick rests.
    bool Tick(double seconds, float width, float height);
    // The pointer, in the frame's pixels from the top left.
    Vector2 pointer() const { return stick_.pointer(); }

    static constexpr float kDeadZone = StickPointer::kDeadZone;
    static constexpr float kSecondsPerHeight = StickPointer::kSecondsPerHeight;

private:
    void Button(int button, bool down);

    std::map<int, _SDL_GameController*> open_;  // by joystick instance id
    float axisX_ = 0, axisY_ = 0;
    StickPointer stick_;
    float height_ = 0;  // the frame's, as of the last tick
};

}  // namespace engine
