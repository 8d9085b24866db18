#pragma once
#include <cstdint>

namespace engine {

// The one seedable random source; headless runs with a seed repeat exactly.
class Random {
public:
    static void InitState(uint64_t seed);
    // Integer in [minInclusive, maxExclusive); min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float Range(float min, float max);
    static float value();  // [0, 1]
    static uint64_t Next();
};

}  // namespace engine
