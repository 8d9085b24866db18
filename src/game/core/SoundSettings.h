#pragma once

namespace zdr {

// Whether sound effects play and how loud (0 to 10). The level reads them
// from the settings (`Level::AudioEnabled`, `Level::AudioLevel` name the same
// values); everything that plays a sound asks here.
class SoundSettings {
public:
    static inline bool EffectsEnabled = false;
    static inline float EffectsLevel = 0;

    static constexpr float kMaxLevel = 10;
    // A level of 0 to 10 as a loudness of 0 to 1 (5 is half as loud as 10).
    static float Gain(float level) { return level <= 0 ? 0 : level >= kMaxLevel ? 1 : level / kMaxLevel; }
};

}  // namespace zdr
