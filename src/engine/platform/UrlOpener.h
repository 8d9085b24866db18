#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens an address with the desktop's opener (xdg-open), never through a
// shell: the address is one argument of a forked program. Only http, https
// and mailto addresses without control characters are opened.
class UrlOpener {
public:
    // Starts `argv` without waiting for it; false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static bool IsAllowed(std::string_view url);
    // False (with a warning) for a refused address, no opener installed, or a failed start.
    static bool Open(const std::string& url);
    // Tests replace the launcher; none restores the real one.
    static void SetLauncher(Launcher launcher);

private:
    // True once the opener runs; false with `error` when it is missing or could not start.
    static bool Spawn(const std::vector<std::string>& argv, std::string& error);
};

}  // namespace engine
