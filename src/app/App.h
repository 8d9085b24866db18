#pragma once

namespace app {

// The `pranko` program: folders, log, file system and component types,
// then either the data check or a game session. Returns the exit code
// (0 ok, 1 content errors or an output that could not be written, 2 bad
// command line).
class App {
public:
    static int Main(int argc, char** argv);
};

}  // namespace app
