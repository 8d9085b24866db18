#pragma once
#include <string>

namespace app {

// Where --report and --dump go: a file, or stdout for "-".
class OutputTarget {
public:
    // False (after logging) when the file cannot be written.
    static bool Write(const std::string& target, const std::string& text, const char* what);
};

}  // namespace app
