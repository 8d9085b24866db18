#pragma once
#include <memory>

#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
}

namespace zdr {

class TaskScheduler;

// What animation frames and their sounds share.
class AnimationHelpers {
public:
    // One-shot positional sound; nothing while sound effects are off or
    // without a clip.
    static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& position,
                          float volume, float spatialBlend);
    // The level's deferred-load queue, or none in a scene without one.
    static zdr::TaskScheduler* TaskScheduler();
};

}  // namespace zdr
