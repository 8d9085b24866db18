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
    static void Reset();

private:
    static inline bool focused_ = true;
};

}  // namespace engine
