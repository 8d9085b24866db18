/*
 * Plays one-shot sound effects at the volume the settings allow, and hands out the current level's
 * task queue.
 */
#include "game/animation/AnimationHelpers.h"

#include "engine/audio/AudioSource.h"
#include "game/animation/TaskScheduler.h"
#include "game/core/SoundSettings.h"

namespace zdr {

void AnimationHelpers::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& position,
                                 float volume, float spatialBlend) {
    if (!SoundSettings::EffectsEnabled || !clip) return;
    // The device clamps the volume to [0, 1] (the stored level runs to 10).
    engine::AudioSource::PlayClipAtPoint(clip, position, SoundSettings::Gain(SoundSettings::EffectsLevel) * volume, spatialBlend);
}

// In the body the bare name would find this member function, so the class needs its namespace in
// front.
zdr::TaskScheduler* AnimationHelpers::TaskScheduler() { return zdr::TaskScheduler::Current(); }

}  // namespace zdr
