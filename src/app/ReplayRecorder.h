#pragma once
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/ReplayEntry.h"

namespace app {

// Writes what the player does as a `--script` file: every tap (its screen
// point, the object under it, how long it was held and, for a drag, where
// the finger went; which button), every key, every object picked without a
// tap, every move of a game controller's stick, every push of a held
// pointer and every time the window went away or came back, at the run clock's
// time. Each entry is
// written and flushed when it is complete, so a run that ends badly still
// leaves its steps behind. Under a fixed frame step the file replays the
// session exactly; a real-time session replays with its taps on the frames
// their times fall in.
class ReplayRecorder {
public:
    // False (with the reason in `error`) when the file cannot be written.
    bool Open(const std::string& path, std::string& error);
    bool isOpen() const { return out_.is_open(); }
    // A comment line: the command that replays the file, one word per entry.
    void Note(const std::vector<std::string>& replayCommand);
    // Once per frame, after all input of the frame is in; `now` is the run clock.
    void Step(double now);
    // A carried object picked for use without a tap (a script's `select:`).
    void Select(const std::string& type, double now);
    // Writes a tap still held as it stands; false when the file did not get
    // every entry (the reason has been logged).
    bool Close(double now);
    // Every entry so far reached the file.
    bool ok() const { return !failed_; }
    const std::vector<ReplayEntry>& entries() const { return entries_; }

    // One entry in the script format, ending in a newline.
    static std::string Format(const ReplayEntry& e);
    // A word a POSIX shell reads back as it is, on one line.
    static std::string ShellWord(const std::string& word);

private:
    void Write(const ReplayEntry& e);
    void Put(const std::string& text);

    std::ofstream out_;
    std::string path_;
    bool failed_ = false;
    std::vector<ReplayEntry> entries_;
    std::optional<ReplayEntry> press_[3];  // by mouse button
    bool focused_ = true;
    engine::Vector2 stick_;
};

}  // namespace app
