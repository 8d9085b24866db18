#pragma once
#include <cstdint>
#include <map>

#include "engine/backend/Backend.h"
#include "engine/math/Vector2.h"

union SDL_Event;

namespace engine {

// Turns SDL events into Input injections, in logical pixels. The first finger
// down drives the mouse (so the GUI and touch 0 follow it); further fingers
// are touches 1, 2, ...
class SdlEventPump {
public:
    SdlEventPump(int logicalWidth, int logicalHeight);

    BackendEvents Poll();
    // One event (Poll's step; tests push synthetic ones).
    void Handle(const SDL_Event& e, BackendEvents& out);

private:
    Vector2 FingerPosition(float nx, float ny) const;
    int FreeTouchId() const;

    float width_;
    float height_;
    bool hasPrimary_ = false;
    int64_t primary_ = 0;
    std::map<int64_t, int> touches_;  // SDL finger -> our touch id
};

}  // namespace engine
