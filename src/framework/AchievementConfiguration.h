#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace QV {

// How one of the game's achievements is known to the platform.
struct AchievementConfiguration {
    std::string RemoteIdentifier;
    uint32_t TotalSteps = 1;
};

// Game identifier -> configuration, in the order the game gives them.
using AchievementTable = std::vector<std::pair<std::string, AchievementConfiguration>>;

}  // namespace QV
