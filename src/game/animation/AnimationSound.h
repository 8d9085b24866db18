#pragma once
#include <string>

#include "engine/core/Reflect.h"
#include "engine/resources/AudioClip.h"

namespace zdr {

// A sound bound to a frame number (the instance's CurrentIndex, not a sheet cell).
class AnimationSound {
public:
    int Frame = 0;
    std::string FileName;         // relative to the sound folder chosen at load
    engine::AudioClipPtr Source;  // empty until LoadClip succeeds

    AnimationSound() = default;
    AnimationSound(int frame, std::string fileName) : Frame(frame), FileName(std::move(fileName)) {}

    // Loads basePath + FileName into Source; false when it is missing.
    bool LoadClip(const std::string& basePath);

    void Reflect(engine::Reflector& r) {
        r.Field("Frame", Frame);
        r.Field("FileName", FileName);
    }
};

}  // namespace zdr
