/*
 * Turns the offset between a sound and the view's centre into a pan and a distance, ignoring z and
 * falling back to flat when the input is not finite.
 */
#include "engine/audio/SoundPlacement.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoundPlacement SoundPlacement::From(const Vector3& source, const Vector3& viewCentre, float spatialBlend,
                                    float minDistance) {
    const float blend = std::isfinite(spatialBlend) ? std::clamp(spatialBlend, 0.f, 1.f) : 0.f;
    if (blend == 0) return Flat();
    const float near = std::isfinite(minDistance) && minDistance > 0.01f ? minDistance : 0.01f;
    const float dx = source.x - viewCentre.x;
    const float dy = source.y - viewCentre.y;
    // The near term keeps range above zero at the centre. With blend 1, near 10, dx 10 and dy 0,
    // range is about 14.14, giving pan 0.71 and distance 0.29.
    const float range = std::sqrt(near * near + dx * dx + dy * dy);
    if (!std::isfinite(range)) return Flat();
    SoundPlacement p;
    // Logarithmic fall-off: full level within the near distance, then near / range.
    const float gain = (1 - blend) + blend * (near / range);
    p.distance = std::clamp(1 - gain, 0.f, 1.f);
    p.pan = std::clamp(blend * dx / range, -1.f, 1.f);
    return p;
}

}  // namespace engine
