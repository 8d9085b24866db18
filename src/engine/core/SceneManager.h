#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// Builds a scene by name; nullptr (after logging why) when it cannot.
using SceneFactory = std::function<std::unique_ptr<Scene>(const std::string& name)>;

// What scene switching needs of whatever runs the frames; the runtime
// implements it and registers itself while it lives.
class SceneHost {
public:
    virtual void RequestScene(const std::string& name) = 0;
    virtual Scene* activeScene() const = 0;
    // The scene whose objects outlive every scene load; it goes with the host.
    virtual Scene* persistentScene() const = 0;
    virtual const std::vector<std::string>& buildScenes() const = 0;
    // The scene asked for this frame, empty for none.
    virtual const std::string& pendingScene() const = 0;
    // Ends the program after this frame.
    virtual void Quit() = 0;

    static SceneHost* Current();
    static void SetCurrent(SceneHost* host);

protected:
    ~SceneHost() = default;
};

// The game's view of scene loading. Without a host (unit tests) nothing
// loads and there is no active scene.
class SceneManager {
public:
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static Scene* GetActiveScene();
    // Where objects that must survive scene loads are made; nullptr without a host.
    static Scene* PersistentScene();
    static int activeBuildIndex();
    static int sceneCountInBuildSettings();
    // The scene that loads at the end of this frame; empty for none (or without a host).
    static std::string PendingScene();
    // Asks the host to end the program after this frame.
    static void Quit();
};

}  // namespace engine
