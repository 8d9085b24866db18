/*
 * Mixes the voices of a recipe into one buffer of samples. For each voice, Render runs an
 * oscillator through a low-pass, an envelope and an optional pulse gate, and adds the result at
 * the voice's start. The finished mix is then limited and faded out. Phase, filter and noise state
 * belong to a single voice, so voices do not disturb one another.
 */
#include "tools/artgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr double kTau = 6.283185307179586;

// Rises linearly to 1, then falls exponentially towards the sustain level; without a decay it goes
// straight to that level. The release scales whatever level is current, so it also works on a
// voice still in its attack.
double envelope(const Voice& v, double t, double len) {
    if (t < 0 || t > len) return 0;
    double a = 1;
    if (v.attack > 0 && t < v.attack) a = t / v.attack;
    else if (v.decay > 0) a = v.sustain + (1 - v.sustain) * std::exp(-(t - v.attack) / v.decay);
    else a = v.sustain;
    double left = len - t;
    if (v.release > 0 && left < v.release) a *= left / v.release;
    return a;
}

double oscillator(Voice::Wave w, double phase, uint32_t& noise) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Voice::Wave::Sine: return std::sin(kTau * p);
        case Voice::Wave::Square: return p < 0.5 ? 0.8 : -0.8;
        case Voice::Wave::Saw: return 2 * p - 1;
        case Voice::Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Voice::Wave::Noise:
            // The unsigned state wraps by design. Its top 24 bits, divided by 2^23 and less 1,
            // land in -1 up to just below 1.
            noise = noise * 1664525u + 1013904223u;
            return static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
    }
    return 0;
}

}  // namespace

int Synth::SampleCount(const SoundRecipe& recipe, int sampleRate) {
    return std::max(1, static_cast<int>(std::lround(recipe.duration * sampleRate)));
}

std::vector<float> Synth::Render(const SoundRecipe& recipe, int sampleRate) {
    const int n = SampleCount(recipe, sampleRate);
    std::vector<double> mix(static_cast<std::size_t>(n), 0.0);
    for (const Voice& v : recipe.voices) {
        double len = v.length < 0 ? recipe.duration - v.start : v.length;
        if (len <= 0) continue;
        uint32_t noise = v.seed * 2654435761u + 12345u;
        double phase = 0, held = 0, hold = 0, lp = 0;
        // One-pole filter coefficient; 1 makes lp follow the input exactly, which means no
        // filtering.
        double alpha = v.lowpass > 0 ? 1 - std::exp(-kTau * v.lowpass / sampleRate) : 1;
        int first = static_cast<int>(std::lround(v.start * sampleRate));
        int count = static_cast<int>(std::lround(len * sampleRate));
        for (int i = 0; i < count && first + i < n; ++i) {
            if (first + i < 0) continue;
            double t = static_cast<double>(i) / sampleRate;
            // Equal times give equal pitch ratios: 440 to 880 Hz passes about 622 Hz halfway.
            // freqStart must not be zero, as it is the divisor.
            double f = v.freqStart * std::pow(v.freqEnd / v.freqStart, t / len);
            if (v.vibratoRate > 0) f *= 1 + v.vibratoDepth * std::sin(kTau * v.vibratoRate * t);
            // Summing the phase step by step keeps the wave continuous while the pitch changes.
            phase += f / sampleRate;
            double s;
            if (v.wave == Voice::Wave::Noise) {
                // Noise is sampled-and-held at the voice pitch so the pitch still colours it.
                double step = std::floor(phase);
                // held starts at 0, like the first step, so i == 0 is needed to draw the first
                // value.
                if (i == 0 || step != held) {
                    held = step;
                    hold = oscillator(v.wave, phase, noise);
                }
                s = hold;
            } else {
                s = oscillator(v.wave, phase, noise);
            }
            lp += alpha * (s - lp);
            double gate = 1;
            if (v.pulseRate > 0) {
                double q = t * v.pulseRate;
                q -= std::floor(q);
                // Each pulse is a half-sine hump followed by silence: rate 4 with duty 0.5 sounds
                // for 0.125 s, then rests for 0.125 s.
                gate = q < v.pulseDuty ? std::sin(3.141592653589793 * q / v.pulseDuty) : 0;
            }
            mix[static_cast<std::size_t>(first + i)] += lp * envelope(v, t, len) * gate * v.gain;
        }
    }
    std::vector<float> out(static_cast<std::size_t>(n));
    const int fade = std::min(n / 4, sampleRate / 200);  // no click at the end
    for (int i = 0; i < n; ++i) {
        // tanh bends loud sums smoothly towards ±1 instead of cutting them off.
        double s = std::tanh(mix[static_cast<std::size_t>(i)] * recipe.gain);
        if (n - i <= fade) s *= static_cast<double>(n - i) / (fade + 1);
        out[static_cast<std::size_t>(i)] = static_cast<float>(s);
    }
    return out;
}

}  // namespace artgen
