#pragma once
#include "app/AppOptions.h"

namespace app {

// One run of the game: backend, preferences, runtime and start scene,
// scripted input, the frame loop, then report, dump and screenshot.
class GameSession {
public:
    static int Run(const AppOptions& options);
};

}  // namespace app
