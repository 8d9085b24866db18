#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneLoader.h"
#include "FrontendFixture.h"

namespace frontendtest {

// The shipped menu and loading scenes on a headless runtime, with the
// one-room test level mounted in front as the first level ("SampleHouse").
// Taps and keys go through the same input calls as a player's: pressed in
// one frame, released in the next.
class MenuWorld : public FrontendFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Extra content folders searched before everything else (call before Start).
    void MountFirst(const std::string& dir);
    // The shipped first level instead of the one-room test level.
    void NoTestLevel() { mounts_.clear(); }
    // Loads `scene` now (the build list of edition one applies).
    void Start(const std::string& scene, int width = 800, int height = 600);
    void Frame(int count = 1);
    void Seconds(double s);
    // Screen pixels, y down.
    void Tap(float x, float y);
    // The centre of a control's rectangle (after it started).
    void TapControl(const std::string& objectPath);
    void Key(engine::KeyCode key);
    // Frames until `done` holds (false after `maxFrames`).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);

    engine::Scene& scene() const { return *runtime_->activeScene(); }
    std::string sceneName() const;
    engine::GameObject* Find(const std::string& path) const;
    bool Shown(const std::string& path) const;
    // Texts drawn in the last frame.
    std::vector<std::string> DrawnTexts() const;
    bool DrewTexture(const std::string& resourcePath) const;

    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<engine::Runtime> runtime_;

private:
    struct Press {
        bool key;
        engine::KeyCode code;
        engine::Vector2 at;
        bool release;
    };
    std::deque<Press> presses_;
    std::vector<std::string> mounts_;
};

}  // namespace frontendtest
