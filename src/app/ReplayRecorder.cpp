/*
 * Turns live input into replay entries, keeps them in memory and appends their script text to a
 * file. Each frame Step compares the input with what it remembers (focus, stick axes and one
 * pending press per mouse button) and hands finished entries to Write, which stores them and sends
 * Format's text through Put. A tap is written only once it is released, so it can stand in the
 * file after entries with later times. Put drops text while no file is open, so Open has to
 * succeed first; Close writes the presses still held and reports whether the file got everything.
 */
#include "app/ReplayRecorder.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "app/ReplayPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/StickPointer.h"

namespace app {
namespace {

// Run-clock seconds to the microsecond: a replay fires an entry up to a
// microsecond after its time, so this reads back into the frame it was taken
// in however long the run, and stays short.
std::string Seconds(double v) {
    // Enough for ordinary run times; a huge double needs over 300 characters in "%.6f" and takes
    // the second path.
    char small[40];
    const int n = std::snprintf(small, sizeof small, "%.6f", v);
    std::string s;
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof small) {
        s.assign(small, static_cast<std::size_t>(n));
    } else {
        // snprintf returns the length without its terminator, so the string gets one character
        // more, popped again below. A negative result counts as 0 and ends as an empty string.
        s.resize(static_cast<std::size_t>(std::max(n, 0)) + 1);
        std::snprintf(s.data(), s.size(), "%.6f", v);
        s.pop_back();
    }
    // "inf", "nan" and the empty string have no point and leave here. For the rest the point stops
    // the trimming, so 1.500000 becomes 1.5, and 2.000000 becomes "2." and then 2, while
    // 100.000000 keeps its whole zeros.
    if (s.find('.') == std::string::npos) return s;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// Screen pixels: the shortest text of the same float.
std::string Num(float v) {
    char buf[32];
    // to_chars writes no terminator; r.ptr is the end of the text.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// "\xNN": a control character spelled out, in YAML's quotes and the shell's $'...' alike.
void AppendHex(std::string& out, unsigned char c) {
    static const char* const kHex = "0123456789abcdef";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

// A YAML double-quoted scalar on one line, whatever the text holds.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        // Unsigned, so the bytes of UTF-8 text from 0x80 up do not compare as negative, below
        // 0x20, and pass through unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) AppendHex(out, c);
                else out += ch;
        }
    }
    return out + "\"";
}

// Input counts y from the bottom, scripts from the top: on a screen 600 high, y 100 becomes 500.
engine::Vector2 PointerYDown() {
    const engine::Vector2 p = engine::Input::mousePosition();
    return {p.x, static_cast<float>(engine::Screen::height) - p.y};
}

}  // namespace

// Truncates an existing file and clears the failure flag, but entries_ keeps what it held. Binary
// mode keeps each "\n" a single byte on every platform.
bool ReplayRecorder::Open(const std::string& path, std::string& error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    path_ = path;
    failed_ = false;
    if (out_) {
        out_ << "# Taps, keys and picked objects of a played session, at run-clock seconds.\n";
        // The flush makes a write error show in the stream state now rather than when the buffer
        // fills.
        out_.flush();
    }
    // A file that takes not even its first line (a full disk, /dev/full) is refused now,
    // not found empty after the session.
    if (!out_) {
        error = path + ": cannot write the recording";
        out_.close();
        return false;
    }
    return true;
}

// After the first failed write nothing more is sent, so the file breaks off at one place instead
// of going on with a gap, and the error is logged once.
void ReplayRecorder::Put(const std::string& text) {
    if (!out_.is_open() || failed_) return;
    out_ << text;
    out_.flush();
    if (out_) return;
    failed_ = true;
    engine::Log::Error(path_, ": the recording could not be written on (disk full?); it stops here, cut short");
}

// Picks the plainest of three forms: the bare word, '...' or $'...'. An empty word does not count
// as plain and comes out as '', so it still stands as an argument.
std::string ReplayRecorder::ShellWord(const std::string& word) {
    const bool plain = !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                              "0123456789_-./:=+,@%") == std::string::npos;
    if (plain) return word;
    bool control = false;
    for (char ch : word) control = control || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
    if (!control) {
        std::string out = "'";
        // Nothing can be escaped inside single quotes, so a quote closes them, adds \' and opens
        // them again: it's becomes 'it'\''s'.
        for (char ch : word) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
        return out + "'";
    }
    // Line breaks and other control characters: the shell's $'...' spells them out.
    std::string out = "$'";
    for (char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '\'' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7f) {
            AppendHex(out, c);
        } else {
            out += ch;
        }
    }
    return out + "'";
}

// The words must stay on one line: a raw line break would end the "#" comment and leave the rest
// to be read as script. ShellWord spells such characters out.
void ReplayRecorder::Note(const std::vector<std::string>& replayCommand) {
    std::string line = "# Replay:";
    for (const std::string& word : replayCommand) line += " " + ShellWord(word);
    Put(line + "\n");
}

// Kinds with a single value return early; whatever is left is written as a tap at e.point.
// Optional tap fields appear only when they differ from the default, so a plain left tap is just
// its `at:` and `tap_screen:` lines.
std::string ReplayRecorder::Format(const ReplayEntry& e) {
    std::string s = "- at: " + Seconds(e.at) + "\n";
    if (e.kind == ReplayEntry::Kind::Select) return s + "  select: " + Quoted(e.object) + "\n";
    if (e.kind == ReplayEntry::Kind::Focus) return s + "  focus: " + (e.focused ? "true" : "false") + "\n";
    if (e.kind == ReplayEntry::Kind::Stick) return s + "  stick: [" + Num(e.point.x) + ", " + Num(e.point.y) + "]\n";
    if (e.kind == ReplayEntry::Kind::Motion) return s + "  motion: [" + Num(e.point.x) + ", " + Num(e.point.y) + "]\n";
    if (e.kind == ReplayEntry::Kind::Key) {
        // Step takes its keys from this same list, so the entries it makes find their name here.
        for (const auto& [name, key] : ReplayPlayer::KeyNames())
            if (key == e.key) return s + "  key: " + name + "\n";
        return s + "  key: ?\n";
    }
    s += "  tap_screen: [" + Num(e.point.x) + ", " + Num(e.point.y) + "]\n";
    if (e.button != 0) s += "  button: " + std::to_string(e.button) + "\n";
    // Quoted because a plain YAML scalar may not begin with "@".
    if (!e.hit.empty()) s += "  hit: " + Quoted("@" + e.hit) + "\n";
    if (e.hold > 0) s += "  hold: " + Seconds(e.hold) + "\n";
    if (!e.path.empty()) {
        s += "  path:\n";
        for (const ReplayEntry::Move& m : e.path)
            s += "    - [" + Seconds(m.after) + ", " + Num(m.point.x) + ", " + Num(m.point.y) + "]\n";
    }
    return s;
}

// Stored before it is written, so entries_ is complete even when Put drops the text.
void ReplayRecorder::Write(const ReplayEntry& e) {
    entries_.push_back(e);
    Put(Format(e));
}

void ReplayRecorder::Select(const std::string& type, double now) {
    ReplayEntry e;
    e.kind = ReplayEntry::Kind::Select;
    e.at = now;
    e.object = type;
    Write(e);
}

void ReplayRecorder::Step(double now) {
    using engine::Input;
    // focused_ starts out true, so a run that begins without focus records that in its first Step.
    if (engine::Application::focused() != focused_) {
        focused_ = engine::Application::focused();
        ReplayEntry e;
        e.kind = ReplayEntry::Kind::Focus;
        e.at = now;
        e.focused = focused_;
        Write(e);
    }
    // The stick before the taps: a replay moves the pointer before it taps in a frame.
    // A resting stick's jitter inside the dead zone moves nothing and is not written.
    engine::Vector2 axes = Input::stick();
    // Both axes must rest before they are zeroed; if one is tilted, the other keeps its raw value.
    // Letting go therefore writes a single `stick: [0, 0]`, which ends the tilt on replay.
    if (engine::StickPointer::Tilt(axes.x) == 0 && engine::StickPointer::Tilt(axes.y) == 0) axes = {};
    if (axes.x != stick_.x || axes.y != stick_.y) {
        stick_ = axes;
        ReplayEntry e;
        e.kind = ReplayEntry::Kind::Stick;
        e.at = now;
        e.point = axes;
        Write(e);
    }
    // A held pointer's pushes of the frame, summed as the game reads them.
    if (const engine::Vector2 m = Input::pointerMotion(); m.x != 0 || m.y != 0) {
        ReplayEntry e;
        e.kind = ReplayEntry::Kind::Motion;
        e.at = now;
        // y is turned to point down: a push of (3, 5) is written as [3, -5].
        e.point = {m.x, -m.y};
        Write(e);
    }
    for (int button = 0; button < 3; ++button) {
        std::optional<ReplayEntry>& press = press_[button];
        // A press already pending is not replaced, so its start time and point survive until its
        // release is seen.
        if (Input::GetMouseButtonDown(button) && !press) {
            ReplayEntry e;
            e.kind = ReplayEntry::Kind::TapScreen;
            e.at = now;
            e.button = button;
            e.point = PointerYDown();
            // Looked up at the press, since the object may have moved or gone by the release.
            e.hit = ReplayPlayer::ObjectAt(e.point);
            press = e;
        } else if (press && Input::GetMouseButton(button)) {
            const engine::Vector2 at = PointerYDown();
            const engine::Vector2 last = press->path.empty() ? press->point : press->path.back().point;
            // Only a changed position is added, timed from the press: a move at 2.1 in a tap begun
            // at 2.0 is stored with 0.1.
            if (!(at.x == last.x && at.y == last.y)) press->path.push_back({now - press->at, at});
        }
        // Not an else branch: a button that goes down and up within one frame gives a complete tap
        // here.
        if (press && Input::GetMouseButtonUp(button)) {
            const engine::Vector2 at = PointerYDown();
            const engine::Vector2 last = press->path.empty() ? press->point : press->path.back().point;
            if (!(at.x == last.x && at.y == last.y)) press->path.push_back({now - press->at, at});
            // At 60 frames a second the limit below is 0.025 s: a release after 0.0167 s drops the
            // hold, one after 0.0333 s keeps it. A tap that moved keeps its hold in any case.
            press->hold = now - press->at;
            // A release in the frame after the press is the script's own one-frame tap.
            if (press->path.empty() && press->hold <= 1.5 * engine::Time::unscaledDeltaTime) press->hold = 0;
            Write(*press);
            press.reset();
        }
    }
    // Only the press is recorded; how long a key was held is not.
    for (const auto& [name, key] : ReplayPlayer::KeyNames()) {
        if (!Input::GetKeyDown(key)) continue;
        ReplayEntry e;
        e.kind = ReplayEntry::Kind::Key;
        e.at = now;
        e.key = key;
        Write(e);
    }
}

// A held press gets the time up to `now` as its hold, without the one-frame rounding Step applies.
// The presses go first, while the file is still open.
bool ReplayRecorder::Close(double now) {
    for (std::optional<ReplayEntry>& press : press_) {
        if (!press) continue;
        press->hold = now - press->at;
        Write(*press);
        press.reset();
    }
    if (!out_.is_open()) return !failed_;
    out_.close();
    // close() flushes and sets the fail state on error. If Put has already reported a failure, no
    // second message is logged.
    if (out_.fail() && !failed_) {
        failed_ = true;
        engine::Log::Error(path_, ": the recording could not be finished");
    }
    return !failed_;
}

}  // namespace app
