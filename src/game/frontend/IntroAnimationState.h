/*
 * Holds the steps of the two intros, which store them as plain ints in State and cast back to
 * draw.
 */
#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

enum class IntroAnimationState : int {
    None = 0,
    Company = 1,
    CompanyOutGameIn = 2,
    Game = 3,
    GameEpisodeIn = 4,
    GameEpisode = 5,
    GameEpisodeOut = 6,
    GameOut = 7,
};

// The numbers don't follow the playing order: Company2 (4) is shown between Company (1) and Game
// (2).
enum class GameIntroAnimationState : int { None = 0, Company = 1, Game = 2, Start = 3, Company2 = 4, Company3 = 5 };

}  // namespace zdr
