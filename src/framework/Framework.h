#pragma once

namespace QV {

// Brings the platform bridge up once per process: the library's start, the
// message handler and the one-shot receiver, in that order.
class Framework {
public:
    // Nothing the second time. False when the library could not take the
    // callback (then no platform answer ever arrives; the game goes on).
    static bool Init();
    static bool IsInitialized();
    // The per-frame step: the library's update, then the frame's messages.
    static void Update();
    // As before Init (tests).
    static void Reset();
};

}  // namespace QV
