#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptEntry.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace app {

// Plays a scripted-input file (a YAML list of `at:` plus one of `tap:`,
// `tap_screen:`, `key:` or `select:`) through the same Input calls as a real
// player; `select:` picks a carried object for use as the inventory bar does.
// A tap or key is pressed in the first frame its time is reached and
// released in the next, so touches see Began then Ended; one that comes due
// while the previous is still being released waits a frame.
class ScriptPlayer {
public:
    // False with every problem in `errors`, each "file:line: message".
    bool Load(const std::string& path, std::vector<std::string>& errors);
    bool Parse(std::string_view yaml, const std::string& fileName, std::vector<std::string>& errors);

    // Once per frame, after the backend's input; `now` is the run clock.
    void Step(double now);
    // Everything pressed has been released.
    bool finished() const;
    const std::vector<ScriptEntry>& entries() const { return entries_; }
    static std::optional<engine::KeyCode> KeyByName(std::string_view name);
    // Who picks an object for `select:`; false (with a reason) when it cannot.
    using SelectHandler = std::function<bool(const std::string& type, std::string& why)>;
    void SetSelectHandler(SelectHandler handler) { select_ = std::move(handler); }

private:
    // Screen pixels (y down) for a tap; nullopt (after a warning) when it cannot be placed.
    std::optional<engine::Vector2> Place(const ScriptEntry& e) const;
    std::string Where(const ScriptEntry& e) const;

    std::string file_;
    std::vector<ScriptEntry> entries_;
    std::size_t next_ = 0;
    bool mouseHeld_ = false;
    engine::Vector2 mouseAt_;
    std::vector<engine::KeyCode> keysHeld_;
    SelectHandler select_;
};

}  // namespace app
