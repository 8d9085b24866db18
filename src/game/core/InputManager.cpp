/*
 * Gates the platform's button queries behind a suspension measured in frames. ClearInput stamps
 * the current frame, and each query first lets IsInputCleared lift a suspension that has run out.
 */
#include "game/core/InputManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace zdr {

bool InputManager::IsInputCleared() {
    if (InputCleared) {
        const long passed = engine::Time::frameCount - clearedFrame_;
        // Cleared in frame 10, frames 10 and 11 stay deaf (counter 2, then 1) and a query in frame
        // 12 lifts it. A negative difference means the frame count started again, which lifts it
        // too.
        if (passed > 1 || passed < 0) {
            InputCleared = false;
            ClearCounter = 0;
        } else {
            ClearCounter = 2 - static_cast<int>(passed);
        }
    }
    return InputCleared;
}

bool InputManager::GetMouseButtonDown(int mouseButton) {
    return !IsInputCleared() && engine::Input::GetMouseButtonDown(mouseButton);
}

bool InputManager::GetMouseButtonUp(int mouseButton) {
    return !IsInputCleared() && engine::Input::GetMouseButtonUp(mouseButton);
}

void InputManager::ClearInput() {
    InputCleared = true;
    ClearCounter = 2;
    clearedFrame_ = engine::Time::frameCount;
}

void InputManager::Reset() {
    InputCleared = false;
    ClearCounter = 0;
    clearedFrame_ = -1;
}

}  // namespace zdr
