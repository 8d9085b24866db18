#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// Where a one-shot sounds from: its place in the stereo field and how far
// it is. The listener stands `minDistance` in front of the view's centre,
// so a sound at the centre plays at full level in the middle and one off to
// the side leans that way and softens with its distance. `spatialBlend` 0
// is a flat sound, 1 fully placed.
struct SoundPlacement {
    float pan = 0;       // -1 left .. 1 right
    float distance = 0;  // 0 at the listener .. 1 silent

    static SoundPlacement Flat() { return {}; }
    static SoundPlacement From(const Vector3& source, const Vector3& viewCentre, float spatialBlend,
                               float minDistance);
    bool flat() const { return pan == 0 && distance == 0; }
};

}  // namespace engine
