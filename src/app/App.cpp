/*
 * Takes the program from argv to an exit code. Main sets up the paths, parses the options, opens
 * the log, mounts the content folders and registers the component types, then hands over to the
 * data check or the game session. Each step leans on the ones before it: the help text prints
 * paths, the log level comes from the options, and scenes need both mounted files and registered
 * types.
 */
#include "app/App.h"

#include <filesystem>
#include <iostream>

#include "app/AppOptions.h"
#include "app/CommandLine.h"
#include "app/DataCheck.h"
#include "app/GameSession.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/resources/Vfs.h"
#include "game/Registration.h"

namespace app {
namespace {

using engine::Log;

void OpenLogFile() {
    const std::string& file = engine::Paths::logFile();
    std::filesystem::path dir = std::filesystem::path(file).parent_path();
    // A bare file name has an empty parent path and needs no folder made.
    if (!dir.empty() && !engine::Paths::EnsureDir(dir.string())) {
        Log::Warning("no folder for the log file ", file, "; logging to stderr only");
        return;
    }
    if (!Log::OpenFile(file)) Log::Warning("cannot open the log file ", file, "; logging to stderr only");
}

// The author's folder first, so it wins over the shipped content; then the
// edition's own files (its build settings, say), which shadow the shared ones.
bool MountSearchPath(const AppOptions& o, int edition) {
    // The data check calls this once per edition, so the folders of the previous edition must go
    // first.
    for (const std::string& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
    bool ok = true;
    // Mount stands left of ok, so later folders are still mounted after one has failed, while the
    // result stays false.
    if (!o.content.empty()) ok = engine::Vfs::Mount(o.content) && ok;
    std::string editionDir = engine::Paths::content() + "/Editions/" + std::to_string(edition);
    std::error_code edEc;
    // An edition without its own folder is normal and passes silently, unlike a missing shared
    // folder below.
    if (std::filesystem::is_directory(editionDir, edEc)) ok = engine::Vfs::Mount(editionDir) && ok;
    for (const std::string& dir : {engine::Paths::content(), engine::Paths::generated()}) {
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec))
            ok = engine::Vfs::Mount(dir) && ok;
        else
            Log::Warning("content folder ", dir, " is missing");
    }
    return ok;
}

bool MountContent(const AppOptions& o, const char* argv0) {
    return engine::Vfs::Init(argv0) && MountSearchPath(o, o.edition);
}

}  // namespace

int App::Main(int argc, char** argv) {
    engine::Paths::Reset();  // overrides of an earlier run in this process (tests) do not carry over
    engine::Paths::Init("pranko", PRANKO_SOURCE_CONTENT_DIR, PRANKO_BUILD_GENERATED_DIR);
    AppOptions o;
    // Help, version and command line errors end the run here, before a log file is opened.
    if (auto code = CommandLine::Parse(argc, argv, o, std::cout, std::cerr)) return *code;

    engine::LogLevel level = engine::LogLevel::Info;
    Log::ParseLevel(o.logLevel, level);
    Log::SetStderrLevel(level);
    if (!o.prefs.empty()) engine::Paths::SetPrefsFile(o.prefs);
    OpenLogFile();
    Log::Info("pranko ", CommandLine::Version(), " (build ", CommandLine::BuildId(), ")");

    int code = 1;
    if (MountContent(o, argc > 0 ? argv[0] : "pranko")) {
        engine::RegisterEngineComponents();
        zdr::RegisterGameComponents();
        if (o.checkData) {
            auto mount = [&o](int edition) { return MountSearchPath(o, edition); };
            // The problem count is reduced to 0 or 1, because many systems keep just the low 8
            // bits of an exit code and 256 problems would read as success.
            code = DataCheck::Run(std::cout, mount) == 0 ? 0 : 1;
        } else {
            code = GameSession::Run(o);
        }
    }
    // Reached after a failed mount as well, with code still 1.
    engine::Vfs::Deinit();
    Log::CloseFile();
    return code;
}

}  // namespace app
