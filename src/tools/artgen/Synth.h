#pragma once
#include <vector>

#include "tools/artgen/SoundSpec.h"

namespace artgen {

// Renders an effect to samples in -1..1 at the WAV rate; the same spec always
// gives the same samples.
class Synth {
public:
    static std::vector<float> Render(const SoundSpec& spec, int sampleRate);
    static int SampleCount(const SoundSpec& spec, int sampleRate);
};

}  // namespace artgen
