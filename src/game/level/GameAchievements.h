#pragma once
#include <string>
#include <vector>

#include "framework/AchievementConfiguration.h"

namespace zdr {

class IGameInfo;

// The game's own achievements, earned from what the referee tells and kept by
// the platform library for the player's account (under the player's data
// folder). Runs that keep no player files (a plain headless run) earn none.
class GameAchievements {
public:
    struct Entry {
        std::string id;     // also the start of its texts: <id>_T, <id>_D
        uint32_t total = 1;
    };
    static constexpr const char* kFirstTrick = "ACH_FIRST_TRICK";
    static constexpr const char* kFirstLevel = "ACH_FIRST_LEVEL";
    static constexpr const char* kPerfect = "ACH_PERFECT";
    static constexpr const char* kHouse = "ACH_HOUSE_DONE";
    static constexpr const char* kHoliday = "ACH_HOLIDAY_DONE";
    static constexpr const char* kGhost = "ACH_GHOST";
    static constexpr uint32_t kGhostRun = 3;  // levels won in a row without a catch

    // Every achievement in the order the panel shows them; edition totals count the levels the build holds.
    static const std::vector<Entry>& Entries();
    static QV::AchievementTable Table();

    // Starts the user module once (false when this run keeps no player files
    // or the platform library is missing).
    static bool Ensure();
    // Listens to this level's referee.
    static void Watch(IGameInfo& referee);

    // The levels of an edition as the build lists them, and how many of them are completed.
    static uint32_t LevelsOf(int edition);
    static uint32_t CompletedOf(int edition);

    static void Reset();  // forgets the run of wins and the started state (tests)
};

}  // namespace zdr
