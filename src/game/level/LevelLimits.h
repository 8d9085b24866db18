#pragma once
#include <cmath>

namespace zdr {

// The sensible ranges of the numbers that size a level's loops, its HUD and
// menu pictures and its clock. Content outside them is refused by the data
// check and brought back inside when played; stored records are read inside.
struct LevelLimits {
    static constexpr int kMostTricks = 99;
    static constexpr float kLongestMinutes = 24 * 60;
    static constexpr int kBestRating = 100;

    // 0 or less is no limit; a limit is at most a day.
    static bool TimeLimitInRange(float minutes) { return std::isfinite(minutes) && minutes <= kLongestMinutes; }
};

}  // namespace zdr
