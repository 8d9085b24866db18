#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/DrawList.h"

namespace engine {

class Backend;

// Drives frames: input, fixed steps, updates, delayed calls and routines,
// late updates, GUI passes, present, deferred destroys and the deferred scene switch.
class Runtime final : public SceneHost {
public:
    explicit Runtime(Backend& backend);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    Backend& backend() { return backend_; }
    // A line shown over everything at the bottom for a while (the screenshot's place, say).
    void ShowNote(std::string text, double seconds);
    void SetSceneFactory(SceneFactory f) { factory_ = std::move(f); }
    void SetBuildScenes(std::vector<std::string> names) { buildScenes_ = std::move(names); }
    const std::vector<std::string>& buildScenes() const override { return buildScenes_; }
    int BuildIndexOf(const std::string& name) const;

    // Loads at once (outside a frame); false when the scene was refused.
    bool LoadSceneNow(const std::string& name);
    // Takes an already built scene (tests).
    void SetScene(std::unique_ptr<Scene> scene);
    // Switches at the end of the current frame.
    void RequestScene(const std::string& name) override;
    const std::string& pendingScene() const override { return pending_; }
    Scene* activeScene() const override { return scene_.get(); }
    // Stepped before the active scene in every phase; destroyed with the runtime.
    Scene* persistentScene() const override { return persistent_.get(); }

    // Runs before the frame's steps, after the backend's input (scripts, tests).
    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }

    void Frame();
    void Quit() override { quit_ = true; }
    bool quitRequested() const { return quit_; }
    bool focused() const { return focused_; }
    const DrawList& lastDrawList() const { return draws_; }
    // Whether frames keep their draw list (on by default: tests, screenshots
    // and windows need it). Off, the GUI passes still run in full, but
    // nothing is recorded and the backend is handed an empty list.
    void SetRecordDraws(bool on) { recordDraws_ = on; }
    bool recordDraws() const { return recordDraws_; }

private:
    void SwitchScene(const std::string& name);
    void DrawNote();
    // Gives the backend the game's hold on the pointer, while the window has the focus.
    void ApplyPointerLock();

    Backend& backend_;
    int deviceWidth_ = 0, deviceHeight_ = 0;
    std::string note_;
    double noteUntil_ = 0;  // unscaled time  // the size the screen was last set from
    SceneFactory factory_;
    std::vector<std::string> buildScenes_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Component*> guiList_;  // both scenes' components, when the persistent one has any
    std::string pending_;
    std::function<void()> inputHook_;
    DrawList draws_;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    bool focused_ = true;
    bool recordDraws_ = true;
};


}  // namespace engine
