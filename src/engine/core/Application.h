#pragma once
#include "engine/core/Event.h"

namespace engine {

// The program's own state as the platform reports it: whether its window
// has the focus. Components subscribe to hear of changes; the runtime raises
// them from the backend's window events, tests and scripts through SetFocused.
class Application {
public:
    static bool focused() { return focused_; }
    // Raises `focusChanged` when the state changes.
    static void SetFocused(bool focused);
    static Event<bool>& focusChanged();
    // What the program should end with once its frames stop; a component that
    // finds the game unable to run sets it before asking to quit.
    static int exitCode() { return exitCode_; }
    static void SetExitCode(int code) { exitCode_ = code; }
    static void Reset();

private:
    static inline bool focused_ = true;
    static inline int exitCode_ = 0;
};

}  // namespace engine
