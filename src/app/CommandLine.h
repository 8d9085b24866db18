#pragma once
#include <optional>
#include <ostream>

#include "app/AppOptions.h"

namespace app {

// The program's flags. Parse gives an exit code when the run should end at
// once (0 after --help or --version, 2 for a bad command line) and nullopt
// when it should go on.
class CommandLine {
public:
    static std::optional<int> Parse(int argc, const char* const* argv, AppOptions& out, std::ostream& console,
                                    std::ostream& errors);
    static const char* Version();
    static const char* BuildId();
};

}  // namespace app
