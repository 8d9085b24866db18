#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel stderrLevel = LogLevel::Info;
    std::FILE* file = nullptr;
    std::string filePath;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState s;
    return s;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    bool echo = s.captures.empty();
    for (LogCapture* c : s.captures) {
        c->records_.push_back({level, text});
        echo = echo || c->echo_;
    }
    if (echo && level >= s.stderrLevel && s.stderrLevel != LogLevel::Off)
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    if (s.file) {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        std::fprintf(s.file, "%s [%s] %s\n", stamp, LevelName(level), text.c_str());
        std::fflush(s.file);
    }
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
LogLevel Log::StderrLevel() { return State().stderrLevel; }

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    s.filePath = s.file ? path : std::string();
    return s.file != nullptr;
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.filePath.clear();
}

const std::string& Log::FilePath() { return State().filePath; }

bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    if (name == "info") out = LogLevel::Info;
    else if (name == "warning") out = LogLevel::Warning;
    else if (name == "error") out = LogLevel::Error;
    else if (name == "off") out = LogLevel::Off;
    else return false;
    return true;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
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

int LogCapture::Count(LogLevel atLeast) const {
    int n = 0;
    for (auto& r : records_)
        if (r.level >= atLeast) ++n;
    return n;
}

}  // namespace engine
