#include "app/ReplayRecorder.h"

#include <cstdio>

#include "app/ReplayPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace app {
namespace {

// Short and exact: floats and run-clock times read back to the same value.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

engine::Vector2 PointerYDown() {
    const engine::Vector2 p = engine::Input::mousePosition();
    return {p.x, static_cast<float>(engine::Screen::height) - p.y};
}

}  // namespace

bool ReplayRecorder::Open(const std::string& path, std::string& error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = path + ": cannot write the recording";
        return false;
    }
    path_ = path;
    out_ << "# Taps and keys of a played session, at run-clock seconds.\n";
    out_.flush();
    return true;
}

void ReplayRecorder::Note(const std::string& replay) {
    if (!out_) return;
    out_ << "# Replay: " << replay << "\n";
    out_.flush();
}

std::string ReplayRecorder::Format(const ReplayEntry& e) {
    std::string s = "- at: " + Num(e.at) + "\n";
    if (e.kind == ReplayEntry::Kind::Key) {
        for (const auto& [name, key] : ReplayPlayer::KeyNames())
            if (key == e.key) return s + "  key: " + name + "\n";
        return s + "  key: ?\n";
    }
    s += "  tap_screen: [" + Num(e.point.x) + ", " + Num(e.point.y) + "]\n";
    if (!e.hit.empty()) s += "  hit: " + Quoted("@" + e.hit) + "\n";
    if (e.hold > 0) s += "  hold: " + Num(e.hold) + "\n";
    if (!e.path.empty()) {
        s += "  path:\n";
        for (const ReplayEntry::Move& m : e.path)
            s += "    - [" + Num(m.after) + ", " + Num(m.point.x) + ", " + Num(m.point.y) + "]\n";
    }
    return s;
}

void ReplayRecorder::Write(const ReplayEntry& e) {
    entries_.push_back(e);
    if (!out_) return;
    out_ << Format(e);
    out_.flush();
    if (!out_) engine::Log::Error(path_, ": the recording could not be written on");
}

void ReplayRecorder::Step(double now) {
    using engine::Input;
    if (Input::GetMouseButtonDown(0) && !press_) {
        ReplayEntry e;
        e.kind = ReplayEntry::Kind::TapScreen;
        e.at = now;
        e.point = PointerYDown();
        e.hit = ReplayPlayer::ObjectAt(e.point);
        press_ = e;
    } else if (press_ && Input::GetMouseButton(0)) {
        const engine::Vector2 at = PointerYDown();
        const engine::Vector2 last = press_->path.empty() ? press_->point : press_->path.back().point;
        if (!(at.x == last.x && at.y == last.y)) press_->path.push_back({now - press_->at, at});
    }
    if (press_ && Input::GetMouseButtonUp(0)) {
        const engine::Vector2 at = PointerYDown();
        const engine::Vector2 last = press_->path.empty() ? press_->point : press_->path.back().point;
        if (!(at.x == last.x && at.y == last.y)) press_->path.push_back({now - press_->at, at});
        press_->hold = now - press_->at;
        // A release in the frame after the press is the script's own one-frame tap.
        if (press_->path.empty() && press_->hold <= 1.5 * engine::Time::unscaledDeltaTime) press_->hold = 0;
        Write(*press_);
        press_.reset();
    }
    for (const auto& [name, key] : ReplayPlayer::KeyNames()) {
        if (!Input::GetKeyDown(key)) continue;
        ReplayEntry e;
        e.kind = ReplayEntry::Kind::Key;
        e.at = now;
        e.key = key;
        Write(e);
    }
}

void ReplayRecorder::Close(double now) {
    if (press_) {
        press_->hold = now - press_->at;
        Write(*press_);
        press_.reset();
    }
    out_.close();
}

}  // namespace app
