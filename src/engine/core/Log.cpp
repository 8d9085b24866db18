/*
 * Sends each record to the live captures, to stderr and to an optional file, through one
 * process-wide state. Write appends to the captures first, then decides separately for stderr and
 * the file, and reopens the file once the size limit is reached. The mutex is not recursive, so
 * code that already holds it calls OpenLocked, which takes no lock itself. Captures are registered
 * by address for as long as they live.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel stderrLevel = LogLevel::Info;
    std::FILE* file = nullptr;
    std::string filePath;
    std::uintmax_t fileBytes = 0;
    // Zero turns rotation off.
    std::uintmax_t maxBytes = 0;
    int keep = 0;
    // Not owned; a capture removes itself in its destructor.
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState s;
    return s;
}

// Shifts <path>.1 .. <path>.<keep-1> up by one and the file itself to
// <path>.1; the oldest falls off. Errors leave the file where it is.
void Rotate(const std::string& path, int keep) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto numbered = [&](int i) { return path + "." + std::to_string(i); };
    fs::remove(numbered(keep), ec);
    // Runs from the highest number down so that no file is overwritten: with keep 3, .3 is
    // removed, .2 becomes .3, .1 becomes .2, then the log becomes .1.
    for (int i = keep - 1; i >= 1; --i)
        if (fs::exists(numbered(i), ec)) fs::rename(numbered(i), numbered(i + 1), ec);
    if (keep >= 1)
        fs::rename(path, numbered(1), ec);
    else
        fs::remove(path, ec);
}

// Under the state's lock.
bool OpenLocked(LogState& s, const std::string& path) {
    if (s.file) std::fclose(s.file);
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    // On a missing file file_size returns its largest value, which would pass the limit test
    // below.
    if (ec) size = 0;
    if (s.maxBytes > 0 && size >= s.maxBytes) {
        Rotate(path, s.keep);
        size = 0;
    }
    s.file = std::fopen(path.c_str(), "a");
    s.filePath = s.file ? path : std::string();
    s.fileBytes = s.file ? size : 0;
    return s.file != nullptr;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // With no captures, records go to stderr as usual; otherwise one capture with echo on is
    // enough.
    bool echo = s.captures.empty();
    for (LogCapture* c : s.captures) {
        c->records_.push_back({level, text});
        echo = echo || c->echo_;
    }
    if (echo && level >= s.stderrLevel && s.stderrLevel != LogLevel::Off)
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    // With stderr at Error or Off the file still gets info and warnings.
    if (s.file && (level != LogLevel::Debug || s.stderrLevel == LogLevel::Debug)) {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        const int n = std::fprintf(s.file, "%s [%s] %s\n", stamp, LevelName(level), text.c_str());
        std::fflush(s.file);
        if (n > 0) s.fileBytes += static_cast<std::uintmax_t>(n);
        // With a limit of 100, a 10-byte record arriving at 95 is written whole, brings the count
        // to 105 and then triggers the reopen.
        if (s.maxBytes > 0 && s.fileBytes >= s.maxBytes) {
            // A copy, because OpenLocked takes a reference and assigns filePath.
            const std::string path = s.filePath;
            OpenLocked(s, path);
        }
    }
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
LogLevel Log::StderrLevel() { return State().stderrLevel; }

bool Log::OpenFile(const std::string& path, std::uintmax_t maxBytes, int keep) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.maxBytes = maxBytes;
    s.keep = keep < 0 ? 0 : keep;
    return OpenLocked(s, path);
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Stops Write from using the closed stream and lets a second close pass.
    s.file = nullptr;
    s.filePath.clear();
}

const std::string& Log::FilePath() { return State().filePath; }

// Names are matched exactly, in lower case; out keeps its value when the result is false.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    if (name == "debug") out = LogLevel::Debug;
    else if (name == "info") out = LogLevel::Info;
    else if (name == "warning") out = LogLevel::Warning;
    else if (name == "error") out = LogLevel::Error;
    else if (name == "off") out = LogLevel::Off;
    else return false;
    return true;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: return "off";
    }
    return "?";
}

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(State().mutex);
    auto& c = State().captures;
    std::erase(c, this);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& r : records_)
        if (r.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (auto& r : records_)
        if (r.level == level && r.text.find(fragment) != std::string::npos) return true;
    return false;
}

// For one info, one warning and one error record, Count(LogLevel::Warning) gives 2.
int LogCapture::Count(LogLevel atLeast) const {
    int n = 0;
    for (auto& r : records_)
        if (r.level >= atLeast) ++n;
    return n;
}

}  // namespace engine
