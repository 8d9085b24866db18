#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ReplayEntry.h"
#include "engine/input/KeyCode.h"
#include "engine/input/StickPointer.h"
#include "engine/math/Vector2.h"

namespace app {

// Plays a scripted-input file (a YAML list of `at:` plus one of `tap:`,
// `tap_screen:`, `key:`, `select:` or `focus:`) through the same Input calls
// as a real player; `select:` picks a carried object for use as the inventory
// bar does, `focus:` sends the window away or brings it back. A tap is the
// left button (the touch) unless `button:` names the right (1) or middle (2).
// A tap or key is pressed in the first frame its time is reached and
// released in the next, so touches see Began then Ended; one that comes due
// while the previous is still held or being released waits a frame. A tap
// may be held longer (`hold:` seconds) and move meanwhile (`path:` of
// [seconds after the press, x, y] screen points), which is how recorded
// long presses and camera drags come back; `hit:` names the object a
// recording saw under the tap, and a replay that finds another one says so.
// `stick: [x, y]` tilts a game controller's left stick (axes -1..1, y down)
// until the next `stick:`; it moves the pointer as a held stick does, and
// `pad: A` taps where the pointer is. `motion: [dx, dy]` pushes a held
// pointer (pixels, y down) in its frame, never waiting for a tap.
class ReplayPlayer {
public:
    // False with every problem in `errors`, each "file:line: message".
    bool Load(const std::string& path, std::vector<std::string>& errors);
    bool Parse(std::string_view yaml, const std::string& fileName, std::vector<std::string>& errors);

    // Once per frame, after the backend's input; `now` is the run clock.
    void Step(double now);
    // Everything pressed has been released.
    bool finished() const;
    const std::vector<ReplayEntry>& entries() const { return entries_; }  // all but the pushes
    const std::vector<ReplayEntry>& motions() const { return motions_; }
    static std::optional<engine::KeyCode> KeyByName(std::string_view name);
    // The keys a script can press, by name.
    static const std::vector<std::pair<std::string, engine::KeyCode>>& KeyNames();
    // The path from the scene root of what a screen point (y down) picks, or empty.
    static std::string ObjectAt(engine::Vector2 screen);
    // Who picks an object for `select:`; false (with a reason) when it cannot.
    using SelectHandler = std::function<bool(const std::string& type, std::string& why)>;
    void SetSelectHandler(SelectHandler handler) { select_ = std::move(handler); }

private:
    // Screen pixels (y down) for a tap; nullopt (after a warning) when it cannot be placed.
    std::optional<engine::Vector2> Place(const ReplayEntry& e) const;
    std::string Where(const ReplayEntry& e) const;
    void CheckHit(const ReplayEntry& e, engine::Vector2 screen) const;

    std::string file_;
    std::vector<ReplayEntry> entries_;
    std::size_t next_ = 0;
    std::vector<ReplayEntry> motions_;  // apart: a tap that waits a frame must not hold them back
    std::size_t motionNext_ = 0;
    bool mouseHeld_ = false;
    engine::Vector2 mouseAt_;
    const ReplayEntry* held_ = nullptr;
    double heldSince_ = 0;
    std::size_t pathNext_ = 0;
    std::vector<engine::KeyCode> keysHeld_;
    SelectHandler select_;
    engine::StickPointer stick_;
    engine::Vector2 stickAxes_;
    std::optional<double> lastStep_;
};

}  // namespace app
