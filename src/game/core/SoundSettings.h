#pragma once

namespace zdr {

// Whether sound effects play and how loud (0 to 10). The level reads them
// from the settings (`Level::AudioEnabled`, `Level::AudioLevel` name the same
// values); everything that plays a sound asks here.
class SoundSettings {
public:
    static inline bool EffectsEnabled = false;
    static inline float EffectsLevel = 0;
};

}  // namespace zdr
