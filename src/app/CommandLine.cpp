/*
 * Turns the arguments into AppOptions, or into an exit code when the run should end at once. CLI11
 * fills most fields directly and checks some against a list or the disk, while seconds, frames,
 * seed and window size arrive as text and are converted and limited afterwards. An empty result
 * means go on, 0 follows help or version, and 2 follows a bad value, with a message on the error
 * stream. The help text prints the current engine::Paths, so these have to be set up before the
 * call. After a code other than the empty result the options may be partly filled.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <regex>

#include "engine/core/Paths.h"

#ifndef PRANKO_VERSION
// Used only when the build does not define a version itself.
#define PRANKO_VERSION "0.0.0"
#endif
#ifndef PRANKO_BUILD_ID
#define PRANKO_BUILD_ID "unknown"
#endif

namespace app {

namespace {

// Bounds a person would give; anything past them is a typo or an attack.
constexpr double kMaxSeconds = 1e6;
constexpr long kMaxFrames = 100000000;
// The limits hold for width and height separately, and both ends are allowed.
constexpr int kMinWindow = 16;
constexpr int kMaxWindow = 16384;

// The whole text as one number of type T, or false (trailing text, out of range, nan, ...).
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    if (text.empty() || text.front() == '+') return false;
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so the end has to be checked too:
    // "12x" would otherwise pass as 12. It also takes no leading blanks.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // The target changes only on success; after a refusal it keeps its old value.
    out = v;
    return true;
}

}  // namespace

const char* CommandLine::Version() { return PRANKO_VERSION; }
// A build id that is defined but empty is shown as unknown too.
const char* CommandLine::BuildId() { return PRANKO_BUILD_ID[0] ? PRANKO_BUILD_ID : "unknown"; }

std::optional<int> CommandLine::Parse(int argc, const char* const* argv, AppOptions& o, std::ostream& console,
                                      std::ostream& errors) {
    CLI::App cli{"Pranko: sneak through Grumbold's house, prepare your tricks, never be seen."};
    cli.get_formatter()->column_width(34);
    bool version = false;
    // Taken as text first, so that ParseWhole can judge the whole value and the messages can quote
    // it as typed.
    std::string window, seconds, frames, seed;
    cli.add_option("--edition", o.edition, "Which edition's scenes to play")->check(CLI::IsMember({1, 2}));
    cli.add_option("--scene", o.scene, "Start in this scene (the file Scenes/NAME.yaml)");
    cli.add_flag("--headless", o.headless, "No window, no sound; fixed 1/60 s frames");
    cli.add_option("--seconds", seconds, "Stop after S seconds (frame clock when headless, real time otherwise)")
        ->type_name("S");
    cli.add_option("--frames", frames, "Stop after N frames")->type_name("N");
    // A missing file is refused while parsing and ends with code 2, before anything is loaded.
    cli.add_option("--script", o.script, "Scripted input (YAML list of at: + tap/tap_screen/key)")
        ->check(CLI::ExistingFile);
    cli.add_option("--record", o.record, "Write the session's taps and keys to FILE as a --script (seed 0 unless --seed)");
    cli.add_option("--seed", seed, "Seed of the random source (headless default 0)")->type_name("N");
    cli.add_option("--screenshot", o.screenshot, "Write the last frame as PNG at the end (headless renders offscreen)");
    cli.add_option("--prefs", o.prefs, "Preferences file instead of the default one");
    cli.add_option("--data-dir", o.dataDir, "The game's data: a folder holding content/ and generated/")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--user-dir", o.userDir, "Keep saves, preferences, logs and screenshots in DIR (portable)")
        ->type_name("DIR");
    cli.add_option("--content", o.content, "A folder laid out like content/, searched first")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--report", o.report, "Write the run's outcome as JSON to FILE, or - for stdout");
    cli.add_option("--dump", o.dump, "Write the scene's objects and fields as JSON after the run (FILE or -)");
    cli.add_flag("--check-data", o.checkData, "Load every scene and check its references; exit 1 on any problem");
    cli.add_option("--window", window, "Window size WxH (default: as last left, else 800x600)");
    cli.add_flag("--fullscreen", o.fullscreen, "Fill the screen (F11 or Alt+Enter switches; remembered)");
    cli.add_option("--log-level", o.logLevel, "Least level shown on stderr")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
    cli.add_flag("--version", version, "Print the version and build");
    // Put together before the arguments are read, so help shows the default places even when
    // --user-dir or --data-dir stands beside it.
    cli.footer("Files:\n  saves and data: " + engine::Paths::userData() +
               " (--user-dir overrides)" +
               "\n  preferences:    " + engine::Paths::prefsFile() + " (--prefs overrides)" +
               "\n  log file:       " + engine::Paths::logFile() +
               "\n  content:        " + engine::Paths::content() + " (then " + engine::Paths::generated() + ")" +
               "\n                  (--data-dir overrides; else found beside the program in\n"
               "                  ../share/pranko, then in $XDG_DATA_DIRS, then in the build tree)" +
               "\n  --headless runs without --prefs or --user-dir read and write none of these\n"
               "  player files: they start from default settings and log to stderr only." +
               "\n\nExit codes: 0 ok, 1 content errors or a file (preferences, report, dump,\n"
               "screenshot) that could not be written, 2 bad command line.");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        console << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        errors << "pranko: " << e.what() << "\n(see --help)\n";
        return 2;
    }
    // Tested after parsing but before the values below: an unknown option beside --version is
    // still an error, while a bad --seconds value is not looked at.
    if (version) {
        console << "pranko " << Version() << " (build " << BuildId() << ")\n";
        return 0;
    }
    if (!seconds.empty()) {
        double s = 0;
        // from_chars accepts "inf" and "nan" for a double. The finite test is needed because nan
        // compares false with both limits and would slip through; 2.5 passes, 0 does not.
        if (!ParseWhole(seconds, s) || !std::isfinite(s) || s <= 0 || s > kMaxSeconds) {
            // The cast prints the limit as 1000000 instead of 1e+06.
            errors << "pranko: --seconds wants a number of seconds above 0 and at most " << static_cast<long>(kMaxSeconds)
                   << "; got '" << seconds << "'\n";
            return 2;
        }
        o.seconds = s;
    }
    if (!frames.empty()) {
        long n = 0;
        // A whole number cannot be written as 1e3 here: reading stops at the e and the rest makes
        // it fail.
        if (!ParseWhole(frames, n) || n < 1 || n > kMaxFrames) {
            errors << "pranko: --frames wants a whole number from 1 to " << kMaxFrames << "; got '" << frames
                   << "'\n";
            return 2;
        }
        o.frames = n;
    }
    if (!seed.empty()) {
        uint64_t n = 0;
        // An unsigned target takes no minus sign, so -1 is refused instead of wrapping round to a
        // huge seed.
        if (!ParseWhole(seed, n)) {
            errors << "pranko: --seed wants a whole number from 0 to " << std::numeric_limits<uint64_t>::max()
                   << "; got '" << seed << "'\n";
            return 2;
        }
        // Set only when the option was given, so that a chosen seed of 0 differs from none.
        o.seed = n;
    }
    if (!window.empty()) {
        std::smatch m;
        // At most six digits a side always fit an int. The pattern is static, so it is built once.
        static const std::regex size(R"(([0-9]{1,6})[xX]([0-9]{1,6}))");
        int w = 0, h = 0;
        // The groups may be read only after a match, which the order of the tests ensures.
        // 1024x768 passes; 15x600 fits the pattern but falls below the least width.
        if (!std::regex_match(window, m, size) || !ParseWhole(m[1].str(), w) || !ParseWhole(m[2].str(), h) ||
            w < kMinWindow || h < kMinWindow || w > kMaxWindow || h > kMaxWindow) {
            errors << "pranko: --window wants WIDTHxHEIGHT, each " << kMinWindow << " to " << kMaxWindow
                   << ", like 1024x768; got '" << window << "'\n";
            return 2;
        }
        // Stored only once both sides have passed, so a refused size leaves the defaults
        // untouched.
        o.width = w;
        o.height = h;
        o.windowGiven = true;
    }
    return std::nullopt;
}

}  // namespace app
