/*
 * Raises the focus event only on a real change; Reset drops its subscribers too.
 */
#include "engine/core/Application.h"

namespace engine {

Event<bool>& Application::focusChanged() {
    static Event<bool> event;
    return event;
}

void Application::SetFocused(bool focused) {
    if (focused == focused_) return;
    // Stored first, so subscribers reading focused() see the new value.
    focused_ = focused;
    focusChanged().Raise(focused);
}

void Application::Reset() {
    focused_ = true;
    exitCode_ = 0;
    focusChanged().Clear();
}

}  // namespace engine
