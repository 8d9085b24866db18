/*
 * Plays a list of timed picture numbers: Step counts the current entry's time down and moves the
 * index on, and Frame turns that index into a checked picture number. Initialize should run before
 * stepping, since it loads the first entry's time and clears Finished. It leaves playback paused
 * until Unpause, which Restart calls on success.
 */
#include "game/hud/HUDAnimation.h"

namespace zdr {

bool HUDAnimation::Initialize(std::string* error) {
    CurrentFrameIndex = 0;
    Paused = true;
    if (Indices.size() != Times.size()) {
        if (error) *error = "Indices count must be equal to Times count";
        Finished = true;
        CurrentFrameTime = 0;
        return false;
    }
    CurrentFrameTime = Times.empty() ? 0 : Times[0];
    Finished = false;
    return true;
}

void HUDAnimation::Restart() {
    if (Initialize()) Unpause();
}

void HUDAnimation::Restart(AnimationFinished animFinished) {
    OnAnimationFinished = std::move(animFinished);
    Restart();
}

void HUDAnimation::Step(float deltaTime) {
    if (Finished || Paused || Times.empty()) return;
    CurrentFrameTime -= deltaTime;
    if (CurrentFrameTime > 0) return;
    ++CurrentFrameIndex;
    if (CurrentFrameIndex >= static_cast<int>(Times.size())) {
        if (Looping) {
            CurrentFrameIndex = 0;
        } else {
            CurrentFrameIndex = static_cast<int>(Times.size()) - 1;
            Finished = true;
            // The callback may restart this very animation (a face going back to idle).
            AnimationFinished done = OnAnimationFinished;
            // Calling a copy keeps the running function alive if it calls Restart with a new
            // callback, which replaces OnAnimationFinished.
            if (done) done();
            if (Finished) CurrentFrameTime = Times[static_cast<std::size_t>(CurrentFrameIndex)];
            return;
        }
    }
    // Overshoot is dropped and one call moves one entry at most: with times of 0.1 and a step of
    // 0.25, the index rises by one and the full 0.1 starts again.
    CurrentFrameTime = Times[static_cast<std::size_t>(CurrentFrameIndex)];
}

bool HUDAnimation::Frame(int pictures, int& index, std::string_view name, std::string* error) const {
    index = -1;
    const bool inList = CurrentFrameIndex >= 0 && CurrentFrameIndex < static_cast<int>(Indices.size());
    const int i = inList ? Indices[static_cast<std::size_t>(CurrentFrameIndex)] : CurrentFrameIndex;
    if (!inList || i < 0 || i >= pictures) {
        if (error) *error = std::to_string(i) + " is out of " + std::string(name) + " range!!";
        return false;
    }
    index = i;
    return true;
}

void HUDAnimation::Reflect(engine::Reflector& r) {
    r.Field("Indices", Indices);
    r.Field("Times", Times);
    r.Field("Looping", Looping);
}

}  // namespace zdr
