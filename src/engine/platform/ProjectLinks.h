#pragma once
#include <string>

namespace engine {

// The project's own addresses, chosen when the game is built (a packager's
// fork gives its own). Content names them as "project:homepage" and
// "project:contact"; a name without an address resolves to "".
class ProjectLinks {
public:
    static constexpr const char* kPrefix = "project:";

    static void Set(std::string homepage, std::string contact);
    // A "project:" name becomes its address ("" when none is configured or the
    // name is unknown); any other link is returned as it is.
    static std::string Resolve(const std::string& link);
    static const std::string& homepage();
    static const std::string& contact();
};

}  // namespace engine
