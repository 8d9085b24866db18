#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// Critically damped approach of `current` to `target`: reaches it in about
// `smoothTime` seconds without overshoot. `velocity` carries the motion from
// one call to the next. No speed limit.
inline Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                          float deltaTime) {
    if (!(deltaTime > 0)) return current;
    smoothTime = smoothTime > 1e-4f ? smoothTime : 1e-4f;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = current - target;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 result = target + (change + temp) * decay;
    // Never pass the target: past it, stop on it.
    const Vector3 toTarget = target - current;
    const Vector3 past = result - target;
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

}  // namespace engine
