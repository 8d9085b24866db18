#pragma once
#include <string>

#include "game/level/RunOutcome.h"

namespace app {

// The JSON outcome of a run (--report): the scene, what the rules say about
// it, and how long it ran.
class RunReport {
public:
    static std::string ToJson(const std::string& scene, const zdr::RunOutcome& outcome, double gameTime,
                              long frames);
};

}  // namespace app
