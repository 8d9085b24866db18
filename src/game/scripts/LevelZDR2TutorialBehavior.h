#pragma once
#include "game/level/LevelBehavior.h"

namespace zdr {

// Marks the holiday tutorial among the level behaviours; the lesson itself
// is its script and director.
class LevelZDR2TutorialBehavior : public LevelBehavior {};

}  // namespace zdr
