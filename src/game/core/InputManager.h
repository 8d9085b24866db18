#pragma once

namespace zdr {

// The pointer-button queries the game reads, which can be suspended for a
// moment after a screen change (a closing question must not pass its
// releasing tap on to the level behind it).
//
// The suspension counts frames itself rather than waiting for a late step
// of some scene object, so a scene without one never stays deaf.
class InputManager {
public:
    // Read through the queries; brought up to date on every call.
    static inline bool InputCleared = false;
    static inline int ClearCounter = 0;

    // The platform's press and release of this frame; false while cleared.
    static bool GetMouseButtonDown(int mouseButton);
    static bool GetMouseButtonUp(int mouseButton);
    static bool IsInputCleared();
    // Ignores the buttons for the rest of this frame and all of the next.
    static void ClearInput();
    static void Reset();

private:
    static inline long clearedFrame_ = -1;
};

}  // namespace zdr
