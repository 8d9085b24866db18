/*
 * Works out the program's folders from the environment and keeps them in one process-wide Folders
 * value. Getters and setters reach it through ready(), which derives the defaults on first use, so
 * calling Init is optional. Each setter marks its path as chosen, and Derive refills only unmarked
 * ones, so overrides survive a later Init or setter.
 */
#include "engine/core/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
    bool initialized = false;
    // A program that never names itself still gets folders of its own kind.
    std::string app = "engine-app";
    std::string defaultContent = "content", defaultGenerated = "generated";
    std::string content, generated, userData, prefsFile, logFile, crashDir;
    // Set by flags; Init keeps them.
    bool contentSet = false, generatedSet = false, userDataSet = false, prefsSet = false, logSet = false;
};

Folders& folders() {
    static Folders f;
    return f;
}

// An unset or empty HOME falls back to the user's passwd entry, then to the current folder.
std::string Home() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// The XDG rules ignore unset, empty and relative values.
std::string XdgDir(const char* var, const char* fallbackBelowHome) {
    const char* v = std::getenv(var);
    // Testing the first character covers empty and relative values at once.
    if (v && *v == '/') return v;
    return Home() + "/" + fallbackBelowHome;
}

// Order matters: the preferences path is built from userData and the crash folder from logFile, so
// each source is settled first.
void Derive(Folders& f) {
    if (!f.contentSet) f.content = f.defaultContent;
    if (!f.generatedSet) f.generated = f.defaultGenerated;
    if (!f.userDataSet) f.userData = XdgDir("XDG_DATA_HOME", ".local/share") + "/" + f.app;
    if (!f.prefsSet) f.prefsFile = f.userData + "/prefs.json";
    if (!f.logSet) f.logFile = XdgDir("XDG_STATE_HOME", ".local/state") + "/" + f.app + "/" + f.app + ".log";
    // A bare "run.log" has no parent and gives "crashes" in the current folder; "/tmp/a/run.log"
    // gives "/tmp/a/crashes".
    fs::path logDir = fs::path(f.logFile).parent_path();
    f.crashDir = (logDir.empty() ? fs::path("crashes") : logDir / "crashes").string();
}

Folders& ready() {
    Folders& f = folders();
    if (!f.initialized) {
        f.initialized = true;
        Derive(f);
    }
    return f;
}

}  // namespace

void Paths::Init(const std::string& appName, const std::string& defaultContent,
                 const std::string& defaultGenerated) {
    // Uses folders() rather than ready(), so paths are derived once, after the new names are in.
    Folders& f = folders();
    if (!appName.empty()) f.app = appName;
    f.defaultContent = defaultContent;
    f.defaultGenerated = defaultGenerated;
    f.initialized = true;
    Derive(f);
}

const std::string& Paths::content() { return ready().content; }
const std::string& Paths::generated() { return ready().generated; }
const std::string& Paths::userData() { return ready().userData; }
const std::string& Paths::prefsFile() { return ready().prefsFile; }
const std::string& Paths::logFile() { return ready().logFile; }
const std::string& Paths::crashDir() { return ready().crashDir; }

// No other path depends on the content folder, so nothing is derived again.
void Paths::SetContent(std::string p) {
    Folders& f = ready();
    f.content = std::move(p);
    f.contentSet = true;
}

void Paths::SetGenerated(std::string p) {
    Folders& f = ready();
    f.generated = std::move(p);
    f.generatedSet = true;
}

void Paths::SetUserData(std::string p) {
    Folders& f = ready();
    f.userData = std::move(p);
    f.userDataSet = true;
    Derive(f);  // the preferences follow unless chosen on their own
}

void Paths::SetPrefsFile(std::string p) {
    Folders& f = ready();
    f.prefsFile = std::move(p);
    f.prefsSet = true;
}

void Paths::SetLogFile(std::string p) {
    Folders& f = ready();
    f.logFile = std::move(p);
    f.logSet = true;
    Derive(f);  // crash reports go next to the log
}

namespace {

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs; empty when it is not there.
std::string UserDirsPictures() {
    // If the file cannot be opened, the loop reads nothing and the result is empty.
    std::ifstream in(XdgDir("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        // The size test rejects a line that stops at the opening quote, which would otherwise pass
        // as the closing one and make the length below wrap around.
        if (!line.starts_with(key) || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // 5 is the length of "$HOME", so "$HOME/Pics" keeps "/Pics" after the real home folder.
        if (value.starts_with("$HOME")) value = Home() + value.substr(5);
        // A value that is relative or contains ".." is passed over and the search goes on.
        if (!value.empty() && value.front() == '/' && value.find("..") == std::string::npos) return value;
    }
    return {};
}

}  // namespace

std::string Paths::screenshotDir() {
    Folders& f = ready();
    if (f.userDataSet) return f.userData + "/screenshots";
    const std::string pictures = UserDirsPictures();
    return pictures.empty() ? Home() + "/Pictures" : pictures;
}

// Also clears `initialized`, so the next getter derives everything afresh from the built-in
// defaults.
void Paths::Reset() { folders() = Folders{}; }

bool Paths::EnsureDir(const std::string& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Asks for the outcome, because create_directories returns false for a folder that already
    // exists.
    return fs::is_directory(dir, ec);
}

}  // namespace engine
