/*
 * Draws every number from one 64-bit state advanced by Next, so the seed and the order of calls
 * fix the whole sequence.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t state = 0x9E3779B97F4A7C15ull;
}

void Random::InitState(uint64_t seed) { state = seed * 0x9E3779B97F4A7C15ull + 1; }

uint64_t Random::Next() {  // splitmix64: tiny, fast, and the same on every platform
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as the span of two ints can exceed an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

// Keeps the top 24 bits and divides by their largest value, so 1 is reachable.
float Random::value() { return static_cast<float>((Next() >> 40) / double((1ull << 24) - 1)); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
