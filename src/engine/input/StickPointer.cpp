/*
 * Turns stick tilt into pointer movement and feeds it to Input as mouse moves. The first tilted
 * Tick starts from the mouse's position, later ones from the pointer kept here.
 */
#include "engine/input/StickPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {

float StickPointer::Tilt(float axis) {
    const float a = std::fabs(axis);
    if (!(a >= kDeadZone)) return 0;  // NaN rests too
    // A tilt of 0.2 gives 0, 0.6 gives 0.5 and 1 gives 1; the sign is kept.
    return std::copysign((std::min(a, 1.f) - kDeadZone) / (1 - kDeadZone), axis);
}

Vector2 StickPointer::TapPoint(float height) const {
    if (known_) return pointer_;
    const Vector2 p = Input::mousePosition();
    return {p.x, height - p.y};
}

bool StickPointer::Tick(Vector2 stick, double seconds, float width, float height) {
    const float tx = Tilt(stick.x), ty = Tilt(stick.y);
    if (tx == 0 && ty == 0) {
        known_ = false;
        return false;
    }
    if (!known_) {
        pointer_ = TapPoint(height);
        known_ = true;
    }
    const float step = height / kSecondsPerHeight * static_cast<float>(seconds);
    // std::clamp needs its low bound not above the high one, so an empty frame gets the range 0 to
    // 0.
    pointer_.x = std::clamp(pointer_.x + tx * step, 0.f, std::max(0.f, width - 1));
    pointer_.y = std::clamp(pointer_.y + ty * step, 0.f, std::max(0.f, height - 1));
    Input::InjectMouseMove(pointer_);
    return true;
}

}  // namespace engine
