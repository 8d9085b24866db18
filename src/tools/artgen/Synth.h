#pragma once
#include <vector>

#include "tools/artgen/SoundRecipe.h"

namespace artgen {

// Renders an effect to samples in -1..1 at the WAV rate; the same recipe always
// gives the same samples.
class Synth {
public:
    static std::vector<float> Render(const SoundRecipe& recipe, int sampleRate);
    static int SampleCount(const SoundRecipe& recipe, int sampleRate);
};

}  // namespace artgen
