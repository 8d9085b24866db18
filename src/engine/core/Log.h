#pragma once
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

struct LogRecord {
    LogLevel level;
    std::string text;
};

// One log for the whole process: stderr (filtered by level), an optional
// file, and capture sinks that tests read.
class Log {
public:
    template <class... A> static void Debug(const A&... a) { Write(LogLevel::Debug, Join(a...)); }
    template <class... A> static void Info(const A&... a) { Write(LogLevel::Info, Join(a...)); }
    template <class... A> static void Warning(const A&... a) { Write(LogLevel::Warning, Join(a...)); }
    template <class... A> static void Error(const A&... a) { Write(LogLevel::Error, Join(a...)); }

    static void Write(LogLevel level, const std::string& text);

    static void SetStderrLevel(LogLevel level);
    static LogLevel StderrLevel();
    // Opens (appends to) a log file; false if it cannot be opened. The file
    // never grows past `maxBytes`: it is then renamed `<path>.1` (the older
    // ones shift up to `<path>.<keep>`, the oldest is dropped) and begun anew.
    // It takes debug records only while stderr does.
    static bool OpenFile(const std::string& path, std::uintmax_t maxBytes = 1 << 20, int keep = 3);
    static void CloseFile();
    static const std::string& FilePath();

    static bool ParseLevel(std::string_view name, LogLevel& out);
    static const char* LevelName(LogLevel level);

    template <class... A> static std::string Join(const A&... a) {
        std::ostringstream s;
        (s << ... << a);
        return s.str();
    }
};

// Collects every record written while it lives (nesting allowed). Tests use it
// to assert that a warning was or was not given.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& records() const { return records_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel atLeast) const;
    void Clear() { records_.clear(); }
    // Also print to stderr while capturing (off by default to keep test output clean).
    void SetEcho(bool echo) { echo_ = echo; }

private:
    friend class Log;
    std::vector<LogRecord> records_;
    bool echo_ = false;
};

}  // namespace engine
