/*
 * Keeps the start arguments and at most one restart request in a single function-local state, and
 * replaces the process image through execv. ArgumentsFor filters what SetCommandLine stored, so
 * that call has to come first for any option to carry over. Request only records arguments and
 * raises a flag, which Pending and Requested expose until Clear; nothing here goes on to Exec by
 * itself.
 */
#include "engine/platform/AppRelaunch.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

struct State {
    std::vector<std::string> commandLine;
    std::vector<std::string> requested;
    bool pending = false;
};

State& Get() {
    static State state;
    return state;
}

// Options that take a value, and which of all options a new start keeps.
constexpr std::array<std::string_view, 16> kWithValue{"--edition", "--scene",   "--seconds",    "--frames",
                                                      "--script",  "--record",  "--seed",       "--screenshot",
                                                      "--prefs",   "--data-dir", "--user-dir",  "--content",
                                                      "--report",  "--dump",    "--window",     "--log-level"};
constexpr std::array<std::string_view, 8> kKept{"--prefs",   "--data-dir", "--user-dir",  "--content",
                                                "--window",  "--log-level", "--fullscreen", "--headless"};

template <std::size_t N> bool In(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void AppRelaunch::SetCommandLine(std::vector<std::string> args) { Get().commandLine = std::move(args); }

// With edition 2, {"game", "--scene", "3", "--prefs", "p.json"} becomes {"game", "--prefs",
// "p.json", "--edition", "2"}.
std::vector<std::string> AppRelaunch::ArgumentsFor(int edition) {
    const std::vector<std::string>& in = Get().commandLine;
    std::vector<std::string> out{in.empty() ? std::string("pranko") : in.front()};
    for (std::size_t i = 1; i < in.size(); ++i) {
        const std::string& a = in[i];
        const std::size_t eq = a.find('=');
        const std::string name = a.substr(0, eq);
        // The "--name=value" form carries its value in the same argument, so the next one is not
        // consumed; neither is there one to consume when the option comes last.
        const bool takesNext = eq == std::string::npos && In(kWithValue, name) && i + 1 < in.size();
        if (In(kKept, name)) {
            out.push_back(a);
            if (takesNext) out.push_back(in[i + 1]);
        }
        // Skips the value even of a dropped option, so that it is not read as an option itself.
        if (takesNext) ++i;
    }
    out.push_back("--edition");
    out.push_back(std::to_string(edition));
    return out;
}

void AppRelaunch::Request(std::vector<std::string> args) {
    // A second request replaces the first.
    Get().requested = std::move(args);
    Get().pending = true;
}

bool AppRelaunch::Pending() { return Get().pending; }
const std::vector<std::string>& AppRelaunch::Requested() { return Get().requested; }

void AppRelaunch::Clear() {
    Get().requested.clear();
    Get().pending = false;
}

std::string AppRelaunch::ProgramFile() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An empty result makes Exec fail with its own error.
    return ec ? std::string() : exe.string();
}

bool AppRelaunch::Exec(const std::string& program, const std::vector<std::string>& args, std::string& error) {
    if (program.empty() || args.empty()) {
        error = "no program to start";
        return false;
    }
    std::vector<char*> argv;
    // execv wants mutable char pointers; they point into these copies, which must stay unchanged
    // in size until the call.
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv failed, since success never returns.
    error = program + ": " + std::strerror(errno);
    return false;
}

}  // namespace engine
