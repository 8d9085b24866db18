/*
 * Turns a YAML script into timed input and plays it into the engine's input layer. Parse checks
 * the whole text and fills two time-sorted lists, one for pointer motions and one for everything
 * else, each with its own cursor. Every Step call then gets the current run time, first moves on
 * or lets go of what earlier calls pressed, and after that fires the entries now due. A tap's
 * target is worked out only at that moment, from the scene and camera as they are then, so a
 * script must be loaded before stepping and be stepped with times that do not go back.
 */
#include "app/ReplayPlayer.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/files/FileReader.h"
#include "engine/input/GamepadButtons.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/yaml/YamlGuard.h"

namespace app {
namespace {

using engine::KeyCode;

// Frame times are sums of a float step; 2.0 must fire on the frame that reads 1.9999999.
constexpr double kTimeSlack = 1e-6;

// yaml-cpp counts lines from 0 while messages and editors count from 1, so a node on the first
// line gives 1.
int LineOf(const YAML::Node& n) { return n.Mark().line + 1; }

// Accepts exactly two finite numbers. Text that is no number throws in as<float>() and leaves
// `out` untouched.
bool ReadPair(const YAML::Node& n, engine::Vector2& out) {
    if (!n.IsSequence() || n.size() != 2) return false;
    try {
        out = {n[0].as<float>(), n[1].as<float>()};
    } catch (const YAML::Exception&) {
        return false;
    }
    // YAML can spell infinity and not-a-number as floats, which convert without throwing; they
    // must not get through as coordinates.
    return std::isfinite(out.x) && std::isfinite(out.y);
}

bool Contains(const std::vector<KeyCode>& keys, KeyCode k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }

}  // namespace

// The three loops count up from KeyCode::A, Alpha0 and F1, so they rely on letters, digits and
// function keys each having consecutive values in the enum. Reordering KeyCode would silently bind
// names to other keys.
const std::vector<std::pair<std::string, KeyCode>>& ReplayPlayer::KeyNames() {
    static const std::vector<std::pair<std::string, KeyCode>> names = [] {
        std::vector<std::pair<std::string, KeyCode>> v = {
            {"Escape", KeyCode::Escape}, {"Return", KeyCode::Return}, {"Space", KeyCode::Space},
            {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab}, {"Left", KeyCode::Left},
            {"Right", KeyCode::Right}, {"Up", KeyCode::Up}, {"Down", KeyCode::Down}};
        for (int i = 0; i < 26; ++i)
            v.emplace_back(std::string(1, static_cast<char>('A' + i)),
                           static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i));
        for (int i = 0; i < 10; ++i)
            v.emplace_back(std::string("Alpha").append(std::to_string(i)), static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i));
        // Names start at 1 while the offset starts at 0: i = 0 gives "F1" with KeyCode::F1, i = 11
        // gives "F12".
        for (int i = 0; i < 12; ++i)
            v.emplace_back(std::string("F").append(std::to_string(i + 1)), static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i));
        return v;
    }();
    return names;
}

// The comparison is exact, case included: "Escape" is found, "escape" gives nullopt, which Parse
// reports as an unknown key.
std::optional<KeyCode> ReplayPlayer::KeyByName(std::string_view name) {
    for (auto& [n, k] : KeyNames())
        if (n == name) return k;
    return std::nullopt;
}

// Casts a ray from the main camera through a pixel and returns the path of the object it meets,
// without a leading "@". No camera, no hit or a hit without an object all give an empty string.
std::string ReplayPlayer::ObjectAt(engine::Vector2 screen) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    // Scripts count y down from the top, the camera counts it up from the bottom: on a screen 720
    // high, y = 100 becomes 620.
    const engine::Vector3 p{screen.x, static_cast<float>(engine::Screen::height) - screen.y, 0};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(p), hit) || !hit.gameObject()) return {};
    return hit.gameObject()->path();
}

// Reads the file under a size limit and hands its bytes to Parse. When reading fails, it returns
// before Parse, so whatever was loaded earlier stays as it was.
bool ReplayPlayer::Load(const std::string& path, std::vector<std::string>& errors) {
    // A script is a few lines per tap; /dev/zero or a runaway generator must not fill the memory.
    constexpr std::size_t kMaxScriptBytes = 1 << 20;
    engine::FileReader::Result file = engine::FileReader::Read(path, kMaxScriptBytes);
    if (!file.ok()) {
        errors.push_back(path + ": " + engine::FileReader::Describe(path, file, kMaxScriptBytes));
        return false;
    }
    return Parse(file.bytes, path, errors);
}

// All or nothing: problems are gathered over all entries, so one run names as many as it can, and
// a single one leaves both lists empty. Messages are appended to `errors`; what the caller already
// had there is kept.
bool ReplayPlayer::Parse(std::string_view yaml, const std::string& fileName, std::vector<std::string>& errors) {
    file_ = fileName;
    entries_.clear();
    next_ = 0;
    motions_.clear();
    motionNext_ = 0;
    // held_ points into entries_, which has just been cleared, so it must not outlive the old
    // list.
    held_ = nullptr;
    mouseHeld_ = false;
    stick_.Forget();
    stickAxes_ = {};
    lastStep_.reset();
    // Success is judged by whether this call added messages, so errors already in the caller's
    // list do not make a good script fail.
    const std::size_t before = errors.size();
    auto fail = [&](int line, const std::string& msg) {
        errors.push_back(fileName + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + msg);
    };

    YAML::Node root;
    engine::YamlGuard::Problem problem;
    if (!engine::YamlGuard::Load(yaml, root, problem)) {
        fail(problem.line, problem.message);
        return false;
    }
    if (root.IsNull()) return true;  // an empty script plays nothing
    if (!root.IsSequence()) {
        fail(LineOf(root), "a script is a list of entries (\"- at: 1.5\" ...)");
        return false;
    }
    for (const YAML::Node& item : root) {
        const int line = LineOf(item);
        if (!item.IsMap()) {
            fail(line, "an entry is a map with `at:` and one of tap, tap_screen, key, pad, stick, motion, select, focus");
            continue;
        }
        ReplayEntry e;
        e.line = line;
        bool hasAt = false;
        int actions = 0;
        for (const auto& kv : item) {
            const std::string key = kv.first.Scalar();
            const YAML::Node& v = kv.second;
            const int vline = LineOf(kv.first);
            if (key == "at") {
                hasAt = true;
                try {
                    e.at = v.as<double>();
                } catch (const YAML::Exception&) {
                    // A value that is no number becomes -1 and falls into the range check below,
                    // so both mistakes share one message.
                    e.at = -1;
                }
                // Written as !(at >= 0) because every comparison with not-a-number is false: `at <
                // 0` would let it pass.
                if (!(e.at >= 0) || !std::isfinite(e.at)) fail(vline, "`at` must be seconds, 0 or more");
            } else if (key == "tap") {
                ++actions;
                // A lone "@" names no object; it drops through to ReadPair, which refuses a
                // scalar, and ends in the error message.
                if (v.IsScalar() && !v.Scalar().empty() && v.Scalar()[0] == '@' && v.Scalar().size() > 1) {
                    e.kind = ReplayEntry::Kind::TapObject;
                    e.object = v.Scalar().substr(1);
                } else if (ReadPair(v, e.point)) {
                    e.kind = ReplayEntry::Kind::TapWorld;
                } else {
                    fail(vline, "`tap` takes \"@Object/Path\" or a world point [x, y]");
                }
            } else if (key == "tap_screen") {
                ++actions;
                e.kind = ReplayEntry::Kind::TapScreen;
                if (!ReadPair(v, e.point)) fail(vline, "`tap_screen` takes pixels [x, y] (y down)");
            } else if (key == "hold") {
                try {
                    e.hold = v.as<double>();
                } catch (const YAML::Exception&) {
                    e.hold = -1;
                }
                if (!(e.hold >= 0) || !std::isfinite(e.hold)) fail(vline, "`hold` must be seconds, 0 or more");
            } else if (key == "path") {
                bool ok = v.IsSequence();
                for (std::size_t i = 0; ok && i < v.size(); ++i) {
                    const YAML::Node& m = v[i];
                    ok = m.IsSequence() && m.size() == 3;
                    ReplayEntry::Move move;
                    try {
                        if (ok) move = {m[0].as<double>(), {m[1].as<float>(), m[2].as<float>()}};
                    } catch (const YAML::Exception&) {
                        ok = false;
                    }
                    // Step walks the path with a cursor that only goes forward, so times may
                    // repeat but not fall: 0.1, 0.1, 0.3 is accepted, 0.2, 0.1 is not. The first
                    // bad point ends the loop.
                    ok = ok && move.after >= 0 && std::isfinite(move.after) && std::isfinite(move.point.x) &&
                         std::isfinite(move.point.y) && (e.path.empty() || move.after >= e.path.back().after);
                    if (ok) e.path.push_back(move);
                }
                if (!ok) fail(vline, "`path` takes [seconds after the press, x, y] points in time order");
            } else if (key == "hit") {
                if (v.IsScalar() && v.Scalar().size() > 1 && v.Scalar()[0] == '@') e.hit = v.Scalar().substr(1);
                else fail(vline, "`hit` takes \"@Object/Path\"");
            } else if (key == "key") {
                ++actions;
                e.kind = ReplayEntry::Kind::Key;
                auto k = v.IsScalar() ? KeyByName(v.Scalar()) : std::nullopt;
                if (k) e.key = *k;
                else fail(vline, "unknown key '" + (v.IsScalar() ? v.Scalar() : std::string("?")) + "' (Escape, Return, Space, A..Z, Alpha0..Alpha9, F1..F12, arrows)");
            } else if (key == "pad") {
                // A controller button is the key it stands for; A taps where the pointer is.
                ++actions;
                // Key is the first assumption; a known button that stands for no key turns the
                // entry into a PadTap further down.
                e.kind = ReplayEntry::Kind::Key;
                const auto b = v.IsScalar() ? engine::GamepadButtons::FromName(v.Scalar()) : std::nullopt;
                const auto k = b ? engine::GamepadButtons::KeyOf(*b) : std::nullopt;
                if (k) e.key = *k;
                else if (b) e.kind = ReplayEntry::Kind::PadTap;
                else fail(vline, "unknown controller button '" + (v.IsScalar() ? v.Scalar() : std::string("?")) + "' (A, B, X, Start, Up, Down, Left, Right)");
            } else if (key == "stick") {
                ++actions;
                e.kind = ReplayEntry::Kind::Stick;
                // ReadPair comes first, so the range test sees only finite numbers from this
                // entry.
                if (!ReadPair(v, e.point) || std::fabs(e.point.x) > 1 || std::fabs(e.point.y) > 1)
                    fail(vline, "`stick` takes the left stick's tilt [x, y], each -1..1 (y down; [0, 0] lets go)");
            } else if (key == "motion") {
                ++actions;
                e.kind = ReplayEntry::Kind::Motion;
                if (!ReadPair(v, e.point)) fail(vline, "`motion` takes a held pointer's push in pixels [dx, dy] (y down)");
            } else if (key == "button") {
                try {
                    e.button = v.as<int>();
                } catch (const YAML::Exception&) {
                    e.button = -1;
                }
                if (e.button < 0 || e.button > 2) fail(vline, "`button` is 0 (left), 1 (right) or 2 (middle)");
            } else if (key == "focus") {
                ++actions;
                e.kind = ReplayEntry::Kind::Focus;
                try {
                    e.focused = v.as<bool>();
                } catch (const YAML::Exception&) {
                    fail(vline, "`focus` is true (the window is back) or false (it went away)");
                }
            } else if (key == "select") {
                ++actions;
                e.kind = ReplayEntry::Kind::Select;
                if (v.IsScalar() && !v.Scalar().empty())
                    e.object = v.Scalar();
                else
                    fail(vline, "`select` takes an object type such as IT_Pins");
            } else {
                fail(vline, "unknown field '" + key + "' (at, tap, tap_screen, key, pad, stick, motion, select, focus, hold, path, hit, button)");
            }
        }
        if (!hasAt) fail(line, "entry without `at:`");
        // Counted over the whole map, as fields may come in any order. Both `tap` and `key` in one
        // entry give 2, an entry with only `at` gives 0; either is refused.
        if (actions != 1) fail(line, "an entry takes exactly one of tap, tap_screen, key, pad, stick, motion, select, focus");
        // An entry without an action keeps the default kind TapScreen and so counts as a tap here,
        // which spares it a second, misleading message about hold or button.
        const bool tap = e.kind != ReplayEntry::Kind::Key && e.kind != ReplayEntry::Kind::Select &&
                         e.kind != ReplayEntry::Kind::Focus && e.kind != ReplayEntry::Kind::Stick &&
                         e.kind != ReplayEntry::Kind::Motion;
        if (!tap && (e.hold > 0 || !e.path.empty() || !e.hit.empty() || e.button != 0))
            fail(line, "hold, path, hit and button belong to taps");
        if (e.kind == ReplayEntry::Kind::PadTap && e.button != 0)
            fail(line, "`pad: A` is the controller's tap: `button` belongs to mouse taps");
        if (!e.path.empty() && e.kind != ReplayEntry::Kind::TapScreen)
            fail(line, "a `path` moves in screen pixels: give the tap as tap_screen");
        (e.kind == ReplayEntry::Kind::Motion ? motions_ : entries_).push_back(std::move(e));
    }
    if (errors.size() != before) {
        entries_.clear();
        motions_.clear();
        return false;
    }
    // Time order; entries at the same time keep file order.
    const auto byTime = [](const ReplayEntry& a, const ReplayEntry& b) { return a.at < b.at; };
    // Step stops at the first entry that is not yet due, so an unsorted list would hold back
    // earlier entries standing behind a later one.
    std::stable_sort(entries_.begin(), entries_.end(), byTime);
    std::stable_sort(motions_.begin(), motions_.end(), byTime);
    return true;
}

std::string ReplayPlayer::Where(const ReplayEntry& e) const { return file_ + ":" + std::to_string(e.line); }

// Gives the tap's position in screen pixels, y down, whatever form the script used. With nullopt
// the reason has been logged and the caller drops the tap.
std::optional<engine::Vector2> ReplayPlayer::Place(const ReplayEntry& e) const {
    using engine::Log;
    if (e.kind == ReplayEntry::Kind::TapScreen) return e.point;
    if (e.kind == ReplayEntry::Kind::PadTap) return stick_.TapPoint(static_cast<float>(engine::Screen::height));
    engine::Vector3 world{e.point.x, e.point.y, 0};
    if (e.kind == ReplayEntry::Kind::TapObject) {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        engine::GameObject* go = scene ? scene->Find(e.object) : nullptr;
        if (!go) {
            Log::Warning(Where(e), ": tap: no object \"@", e.object, "\" in the scene; tap skipped");
            return std::nullopt;
        }
        auto* box = go->GetComponent<engine::BoxCollider>();
        if (!box) {
            Log::Warning(Where(e), ": tap: \"@", e.object, "\" has no BoxCollider to tap; tap skipped");
            return std::nullopt;
        }
        // Aims at the middle of the collider, which need not be where the object's own origin
        // lies.
        world = box->worldCenter();
    }
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        Log::Warning(Where(e), ": tap: no main camera to project the tap; tap skipped");
        return std::nullopt;
    }
    engine::Vector3 s = cam->WorldToScreenPoint(world);
    // Back from the camera's upward y to the script's downward one: 620 on a screen 720 high
    // becomes 100.
    return engine::Vector2{s.x, static_cast<float>(engine::Screen::height) - s.y};
}

// Only warns; the tap is made anyway, at the recorded place. The warning marks where the replay
// parted from the recording.
void ReplayPlayer::CheckHit(const ReplayEntry& e, engine::Vector2 screen) const {
    if (e.hit.empty()) return;
    const std::string found = ObjectAt(screen);
    if (found != e.hit)
        engine::Log::Warning(Where(e), ": the recording tapped \"@", e.hit, "\" here, the replay finds ",
                             found.empty() ? std::string("nothing") : "\"@" + found + "\"",
                             "; the run has gone another way");
}

// The order matters: releases come before new presses, and what was released in this call is
// remembered so that it is not pressed again in the same one.
void ReplayPlayer::Step(double now) {
    using engine::Input;
    // The stick moves the pointer over the frame that just ran, as the backend's does.
    if (lastStep_)
        stick_.Tick(stickAxes_, now - *lastStep_, static_cast<float>(engine::Screen::width),
                    static_cast<float>(engine::Screen::height));
    lastStep_ = now;
    bool mouseFreed = false;
    if (mouseHeld_) {
        const ReplayEntry& h = *held_;
        bool moved = false;
        // All points now due are used up, but only the last is sent. Pressed at 2.0 with points
        // after 0.1 and 0.3, a step at 2.35 moves straight to the second.
        while (pathNext_ < h.path.size() && h.path[pathNext_].after <= now - heldSince_ + kTimeSlack) {
            mouseAt_ = h.path[pathNext_++].point;
            moved = true;
        }
        if (moved) Input::InjectMouseMove(mouseAt_);
        // With hold 0 this is already true on the next call, so the button is down for one frame.
        // The path has been advanced first, so the release happens at the newest position.
        if (now + kTimeSlack >= heldSince_ + h.hold) {
            Input::InjectMouseButton(h.button, false, mouseAt_);
            mouseHeld_ = false;
            held_ = nullptr;
            mouseFreed = true;
        }
    }
    // Motions have their own cursor, so a tap waiting for the button in the other list does not
    // delay them.
    for (; motionNext_ < motions_.size() && motions_[motionNext_].at <= now + kTimeSlack; ++motionNext_)
        Input::InjectPointerMotion(motions_[motionNext_].point);
    // Keys stay down for one step: those pressed in the last call are released now, and keysHeld_
    // starts empty for this one.
    std::vector<KeyCode> keysFreed = std::exchange(keysHeld_, {});
    for (KeyCode k : keysFreed) Input::InjectKey(k, false);

    // The slack lets an entry at 2.0 fire when the clock reads 1.9999999. A `break` inside leaves
    // next_ where it is, so the blocked entry is tried again next step and the ones after it wait
    // too, which keeps their order.
    while (next_ < entries_.size() && entries_[next_].at <= now + kTimeSlack) {
        const ReplayEntry& e = entries_[next_];
        if (e.kind == ReplayEntry::Kind::Focus) {
            engine::Application::SetFocused(e.focused);
        } else if (e.kind == ReplayEntry::Kind::Stick) {
            stickAxes_ = e.point;
            Input::InjectStick(e.point);
        } else if (e.kind == ReplayEntry::Kind::Select) {
            // Stands as the reason when no handler is set; a handler that refuses can put its own
            // here.
            std::string why = "nothing picks objects in this program";
            if (!select_ || !select_(e.object, why))
                engine::Log::Warning(Where(e), ": select: ", e.object, ": ", why, "; skipped");
        } else if (e.kind == ReplayEntry::Kind::Key) {
            // Two presses of Space at 1.0 take three steps: the first goes down, the next step
            // releases it and blocks the second, and the one after presses again.
            if (Contains(keysFreed, e.key) || Contains(keysHeld_, e.key)) break;  // a press needs a frame up first
            Input::InjectKey(e.key, true);
            keysHeld_.push_back(e.key);
        } else {
            // One button at a time: a tap due while another is held waits for the release and then
            // one more step.
            if (mouseFreed || mouseHeld_) break;
            // A tap without a place is skipped, not retried: next_ still moves on below.
            if (auto p = Place(e)) {
                CheckHit(e, *p);
                Input::InjectMouseMove(*p);
                Input::InjectMouseButton(e.button, true, *p);
                mouseHeld_ = true;
                mouseAt_ = *p;
                // Points into entries_, which stays unchanged until the next Parse, and Parse
                // resets the pointer.
                held_ = &e;
                // Counted from the real press, not from `at`, so a tap that had to wait still gets
                // its full hold and its path timing.
                heldSince_ = now;
                pathNext_ = 0;
            }
        }
        ++next_;
    }
}

// Using up both lists is not enough: the last tap or key must also have been released, which takes
// at least one more step after its press.
bool ReplayPlayer::finished() const {
    return next_ == entries_.size() && motionNext_ == motions_.size() && !mouseHeld_ && keysHeld_.empty();
}

}  // namespace app
