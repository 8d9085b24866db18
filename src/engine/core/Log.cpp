/*
 * Routes each log record to up to three places: the live captures, stderr and an optional
 * size-bounded file. Write holds the state's mutex for the whole record, so lines from different
 * threads do not mix, and the file is replaced under that same lock. OpenFile and an overfull
 * Write both go through OpenLocked, which rotates old files before opening. LogCapture objects add
 * themselves to the shared list while they live.
 */
#include "engine/core/Log.h"

#include <algorithm>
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
    // Running size of the open file, begun from its size on disk, so Write can test the bound
    // without asking the file system.
    std::uintmax_t fileBytes = 0;
    // 0 means no bound, and then only an explicit request rotates.
    std::uintmax_t maxBytes = 0;
    int keep = 0;
    std::vector<LogCapture*> captures;
};

// Built on first use, so logging from another file's static initialiser finds it ready.
LogState& State() {
    static LogState s;
    return s;
}

// Shifts <path>.1 .. <path>.<keep-1> up by one and the file itself to
// <path>.1; the oldest falls off. Errors leave the file where it is.
void Rotate(const std::string& path, int keep) {
    namespace fs = std::filesystem;
    // The error_code overloads keep a failed rename from throwing out of a log call.
    std::error_code ec;
    const auto numbered = [&](int i) { return path + "." + std::to_string(i); };
    fs::remove(numbered(keep), ec);
    // Runs from the highest number down so each rename lands on a name already vacated: with keep
    // 3, .3 is removed, .2 becomes .3, then .1 becomes .2.
    for (int i = keep - 1; i >= 1; --i)
        if (fs::exists(numbered(i), ec)) fs::rename(numbered(i), numbered(i + 1), ec);
    if (keep >= 1)
        fs::rename(path, numbered(1), ec);
    else
        fs::remove(path, ec);
}

// Under the state's lock. `rotate`: begin a fresh file whatever the size.
bool OpenLocked(LogState& s, const std::string& path, bool rotate = false) {
    if (s.file) std::fclose(s.file);
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A missing file makes file_size return the largest value, which would look like a file past
    // its bound.
    if (ec) size = 0;
    if (rotate || (s.maxBytes > 0 && size >= s.maxBytes)) {
        Rotate(path, s.keep);
        size = 0;
    }
    s.file = std::fopen(path.c_str(), "a");
    s.filePath = s.file ? path : std::string();
    s.fileBytes = s.file ? size : 0;
    return s.file != nullptr;
}

// A record longer than this is cut where it is printed: a text gone wild
// (a megabyte string, say) must not flood the terminal or the log files.
constexpr std::size_t kMaxLineBytes = 16 * 1024;

// `text` cut to at most `limit` bytes, on a character boundary, saying how long it was.
std::string_view Cut(std::string_view text, std::size_t limit, std::string& note) {
    note.clear();
    if (text.size() <= limit) return text;
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the end steps back to that
    // character's first byte. With limit 5 and four ASCII letters before a two-byte character, end
    // goes from 5 to 4 and the whole character is dropped.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    note = " [cut: " + std::to_string(text.size()) + " bytes in all]";
    return text.substr(0, end);
}

}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Without captures stderr is used; with captures at least one must have asked for echo.
    // Captures get the full text at every level, before any cut or filter.
    bool echo = s.captures.empty();
    for (LogCapture* c : s.captures) {
        c->records_.push_back({level, text});
        echo = echo || c->echo_;
    }
    std::string note;
    // The test for Off is needed because a record of level Off would pass the comparison.
    if (echo && level >= s.stderrLevel && s.stderrLevel != LogLevel::Off) {
        const std::string_view shown = Cut(text, kMaxLineBytes, note);
        // The precision bounds the print, since a cut view has no terminator at its end.
        std::fprintf(stderr, "[%s] %.*s%s\n", LevelName(level), static_cast<int>(shown.size()), shown.data(),
                     note.c_str());
    }
    if (s.file && (level != LogLevel::Debug || s.stderrLevel == LogLevel::Debug)) {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        // A line takes at most a quarter of a file, and goes to a fresh file when it would pass the bound.
        const std::size_t limit =
            s.maxBytes > 0 ? static_cast<std::size_t>(std::min<std::uintmax_t>(kMaxLineBytes, s.maxBytes / 4))
                           : kMaxLineBytes;
        // With a bound of 4096 bytes the limit is 1024; with 1 MiB the quarter exceeds
        // kMaxLineBytes, so 16384 applies.
        const std::string_view shown = Cut(text, limit, note);
        std::string line = std::string(stamp) + " [" + LevelName(level) + "] ";
        line.append(shown).append(note).push_back('\n');
        // An empty file is not rotated, as a fresh one would have no more room for the line.
        if (s.maxBytes > 0 && s.fileBytes > 0 && s.fileBytes + line.size() > s.maxBytes) {
            const std::string path = s.filePath;
            OpenLocked(s, path, true);
        }
        // Tested again because reopening after the rotation may have failed.
        if (s.file && std::fwrite(line.data(), 1, line.size(), s.file) == line.size()) s.fileBytes += line.size();
        if (s.file) std::fflush(s.file);
    }
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
LogLevel Log::StderrLevel() { return State().stderrLevel; }

bool Log::OpenFile(const std::string& path, std::uintmax_t maxBytes, int keep) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.maxBytes = maxBytes;
    // Set before OpenLocked, which reads both limits to decide whether an existing file must
    // rotate first. A negative keep counts as 0: the full file is deleted, not renamed.
    s.keep = keep < 0 ? 0 : keep;
    return OpenLocked(s, path);
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Null turns off the file branch in Write and keeps a second close from reaching a closed
    // stream.
    s.file = nullptr;
    s.filePath.clear();
}

const std::string& Log::FilePath() { return State().filePath; }

// Matches exact lower-case names; `out` is left untouched when the name is unknown.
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

// The list holds a bare pointer to this object, so the destructor must take it out.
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

// Relies on the numeric order of LogLevel: Warning counts warnings and errors.
int LogCapture::Count(LogLevel atLeast) const {
    int n = 0;
    for (auto& r : records_)
        if (r.level >= atLeast) ++n;
    return n;
}

}  // namespace engine
