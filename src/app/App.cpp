/*
 * Takes the program from its arguments to its exit code. App::Main sets the default paths, looks
 * for the content, parses the options and applies them to the paths and the log; then it mounts
 * the content and hands over to the data check or the game session. engine::Paths is the state the
 * steps share, so the overrides have to be in place before the log is opened and the folders are
 * mounted. The file system is shut down before a requested restart may replace the process.
 */
#include "app/App.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/CommandLine.h"
#include "app/DataCheck.h"
#include "app/GameSession.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/core/DataLocator.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/AppRelaunch.h"
#include "engine/platform/ProjectLinks.h"
#include "engine/resources/Vfs.h"
#include "game/Registration.h"

namespace app {
namespace {

using engine::Log;

void OpenLogFile() {
    const std::string& file = engine::Paths::logFile();
    std::filesystem::path dir = std::filesystem::path(file).parent_path();
    // A bare file name has no parent, so there is no folder to make. A failure here costs only the
    // log file; the run goes on.
    if (!dir.empty() && !engine::Paths::EnsureDir(dir.string())) {
        Log::Warning("no folder for the log file ", file, "; logging to stderr only");
        return;
    }
    if (!Log::OpenFile(file)) Log::Warning("cannot open the log file ", file, "; logging to stderr only");
}

// The author's folder first, so it wins over the shipped content; then the
// edition's own files (its build settings, say), which shadow the shared ones.
bool MountSearchPath(const AppOptions& o, int edition) {
    // The data check calls this again for another edition, so the folders of the earlier call have
    // to go first or their files would still be found.
    for (const std::string& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
    bool ok = true;
    // Mount stands before && so that it runs even after an earlier failure; the result still
    // remembers that failure.
    if (!o.content.empty()) ok = engine::Vfs::Mount(o.content) && ok;
    std::string editionDir = engine::Paths::content() + "/Editions/" + std::to_string(edition);
    std::error_code edEc;
    // An edition without a folder of its own is normal and passes in silence. The shared folders
    // below give a warning when missing, but only a failed mount makes the result false.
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

// Collects the places for the search, so that LocateData and ReportNoData work from the same list.
engine::DataLocator::Where DataPlaces(const std::string& dataDir) {
    engine::DataLocator::Where w;
    w.app = "pranko";
    w.dataDir = dataDir;
    w.programDir = engine::DataLocator::ProgramDir();
    if (const char* x = std::getenv("XDG_DATA_DIRS")) w.xdgDataDirs = x;
    w.buildContent = PRANKO_SOURCE_CONTENT_DIR;
    w.buildGenerated = PRANKO_BUILD_GENERATED_DIR;
    w.buildProgramDir = PRANKO_BUILD_PROGRAM_DIR;
    return w;
}

bool Exists(const std::string& path) {
    // With an error code the test does not throw; a path that cannot be examined counts as absent.
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Points the content folders at the first place holding the game; false when none does.
bool LocateData(const std::string& dataDir) {
    const engine::DataLocator::Where w = DataPlaces(dataDir);
    const std::optional<engine::DataFolders> found = engine::DataLocator::Find(w, Exists);
    // Leaves the paths as they were, so a failed search does not disturb earlier settings.
    if (!found) return false;
    engine::Paths::SetContent(found->content);
    engine::Paths::SetGenerated(found->generated);
    return true;
}

void ReportNoData(const std::string& dataDir) {
    if (!dataDir.empty()) {
        Log::Error("--data-dir ", dataDir, " holds no game content (content/BuildScenes.yaml)");
        return;
    }
    std::string places;
    for (const std::string& p : engine::DataLocator::Candidates(DataPlaces(dataDir))) places += "\n  " + p;
    Log::Error("no game content found; looked in:", places);
}

bool MountContent(const AppOptions& o, const char* argv0) {
    // Nothing is mounted unless the file system could be started.
    return engine::Vfs::Init(argv0) && MountSearchPath(o, o.edition);
}

// The other edition takes this process's place once everything is saved. A
// headless run has no window to hand over: it says what it would start.
int Relaunch(const AppOptions& o, int code) {
    // Copied before the request is cleared, as the arguments are still needed below.
    const std::vector<std::string> args = engine::AppRelaunch::Requested();
    engine::AppRelaunch::Clear();
    std::string line;
    for (const std::string& a : args) line += " " + a;
    if (o.headless) {
        Log::Info("a headless run starts nothing; the other edition would start as:", line);
        return code;
    }
    if (code != 0) {
        Log::Error("the session did not end cleanly; the other edition is not started");
        return code;
    }
    Log::Info("starting over as:", line);
    // A successful Exec does not return, so the log has to be closed before it; the lines after
    // the call are reached only on failure.
    Log::CloseFile();
    std::string error;
    engine::AppRelaunch::Exec(engine::AppRelaunch::ProgramFile(), args, error);
    Log::Error("the other edition could not be started: ", error);
    return 1;
}

}  // namespace

int App::Main(int argc, char** argv) {
    engine::Paths::Reset();  // overrides of an earlier run in this process (tests) do not carry over
    engine::Paths::Init("pranko", PRANKO_SOURCE_CONTENT_DIR, PRANKO_BUILD_GENERATED_DIR);
    engine::ProjectLinks::Set(PRANKO_HOMEPAGE_URL, PRANKO_CONTACT_URL);
    const bool dataFound = LocateData("");  // for --help; a --data-dir is looked at below
    AppOptions o;
    // A value means the run ends here, after help, the version or a bad command line; an empty
    // result means go on.
    if (auto code = CommandLine::Parse(argc, argv, o, std::cout, std::cerr)) return *code;
    engine::AppRelaunch::Clear();
    engine::AppRelaunch::SetCommandLine(std::vector<std::string>(argv, argv + argc));

    engine::LogLevel level = engine::LogLevel::Info;
    Log::ParseLevel(o.logLevel, level);
    Log::SetStderrLevel(level);
    // With --data-dir only that folder counts, even if the first search found content elsewhere.
    // Its failure exits with 2, as a bad argument; finding nothing by default exits with 1.
    if (!o.dataDir.empty() ? !LocateData(o.dataDir) : !dataFound) {
        ReportNoData(o.dataDir);
        return o.dataDir.empty() ? 1 : 2;
    }
    if (!o.userDir.empty()) {
        engine::Paths::SetUserData(o.userDir);
        engine::Paths::SetLogFile(o.userDir + "/pranko.log");
    }
    // Comes after --user-dir so that an explicit preferences file has the last word.
    if (!o.prefs.empty()) engine::Paths::SetPrefsFile(o.prefs);
    if (o.keepsPlayerFiles()) OpenLogFile();
    Log::Info("pranko ", CommandLine::Version(), " (build ", CommandLine::BuildId(), ")");
    Log::Debug("content from ", engine::Paths::content(), " and ", engine::Paths::generated());

    // Stands as the exit code when the content cannot be mounted.
    int code = 1;
    if (MountContent(o, argc > 0 ? argv[0] : "pranko")) {
        engine::RegisterEngineComponents();
        zdr::RegisterGameComponents();
        if (o.checkData) {
            // Lets the check switch editions with the same options, so an extra --content folder
            // is searched for each of them.
            auto mount = [&o](int edition) { return MountSearchPath(o, edition); };
            code = DataCheck::Run(std::cout, mount) == 0 ? 0 : 1;
        } else {
            // Platform services are optional: without the library the game runs on.
            code = GameSession::Run(o);
        }
    }
    engine::Vfs::Deinit();
    if (engine::AppRelaunch::Pending()) code = Relaunch(o, code);
    Log::CloseFile();
    return code;
}

}  // namespace app
