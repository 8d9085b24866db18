#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"

namespace zdr {

// A frame list for HUD pictures: which picture of its element shows, and
// for how long. Stepped by the element that draws it, once per draw pass.
struct HUDAnimation {
    using AnimationFinished = std::function<void()>;

    std::vector<int> Indices;
    std::vector<float> Times;
    bool Looping = false;
    AnimationFinished OnAnimationFinished;
    bool Paused = true;
    int CurrentFrameIndex = 0;
    float CurrentFrameTime = 0;
    bool Finished = false;

    // False (with the message "Indices count must be equal to Times count")
    // when the lists differ in length; the animation then stays finished.
    bool Initialize(std::string* error = nullptr);
    void Restart();
    void Restart(AnimationFinished animFinished);
    void Pause() { Paused = true; }
    void Unpause() { Paused = false; }
    bool Running() const { return !Finished && !Paused; }
    void Step(float deltaTime);
    // The picture index now; false (with "{index} is out of {name} range!!")
    // when the list has no such entry or the index is past `pictures`.
    bool Frame(int pictures, int& index, std::string_view name, std::string* error = nullptr) const;

    void Reflect(engine::Reflector& r);
};

}  // namespace zdr
