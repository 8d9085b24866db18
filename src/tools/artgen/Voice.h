#pragma once
#include <cstdint>
#include <string>

namespace artgen {

// One oscillator of a sound effect: a tone or noise with a pitch sweep, an
// envelope, optional gating into syllables and a low-pass.
struct Voice {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };
    Wave wave = Wave::Sine;
    double start = 0;          // seconds into the effect
    double length = -1;        // seconds; < 0 runs to the end of the effect
    double freqStart = 440, freqEnd = 440;  // Hz, swept exponentially
    double attack = 0.005, decay = 0.1, sustain = 1.0, release = 0.05;  // seconds, level
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, fraction of the pitch
    double pulseRate = 0, pulseDuty = 0.5;     // syllables per second; 0 = steady
    double lowpass = 0;        // Hz; 0 = none
    double gain = 0.5;
    uint32_t seed = 1;         // noise sequence
};

}  // namespace artgen
