/*
 * Loads a frame sound's clip; a failed load also drops any earlier Source.
 */
#include "game/animation/AnimationSound.h"

#include "engine/resources/Resources.h"

namespace zdr {

bool AnimationSound::LoadClip(const std::string& basePath) {
    Source = engine::Resources::Load<engine::AudioClip>(basePath + FileName);
    return Source != nullptr;
}

}  // namespace zdr
