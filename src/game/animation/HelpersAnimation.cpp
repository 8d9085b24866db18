#include "common/Helpers.h"
#include "engine/audio/AudioSource.h"
#include "game/animation/TaskScheduler.h"
#include "game/level/Level.h"

namespace zdr {

void Helpers::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& position, float volume,
                        float spatialBlend) {
    if (!Level::AudioEnabled || !clip) return;
    // The device clamps the volume to [0, 1] (the stored level runs to 10).
    engine::AudioSource::PlayClipAtPoint(clip, position, Level::AudioLevel * volume, spatialBlend);
}

zdr::TaskScheduler* Helpers::TaskScheduler() { return zdr::TaskScheduler::Current(); }

}  // namespace zdr
