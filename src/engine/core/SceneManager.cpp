/*
 * Forwards scene requests and queries to the one registered SceneHost. Loading by index looks up a
 * name in buildScenes() and then takes the same RequestScene path as loading by name. Without a
 * host, requests do nothing and queries return null, -1, 0 or an empty string.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
// Not owned: a host must be unregistered with SetCurrent(nullptr) before it goes away, or later
// calls would use a dangling pointer.
SceneHost* host = nullptr;
}  // namespace

SceneHost* SceneHost::Current() { return host; }

void SceneHost::SetCurrent(SceneHost* h) { host = h; }

void SceneManager::LoadScene(const std::string& name) {
    if (SceneHost* h = SceneHost::Current()) h->RequestScene(name);
}

void SceneManager::LoadScene(int buildIndex) {
    SceneHost* h = SceneHost::Current();
    if (!h) return;
    // With three build scenes 0 to 2 pass, while -1 and 3 are logged and dropped.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(h->buildScenes().size())) {
        Log::Error("no scene at build index ", buildIndex);
        return;
    }
    const std::string& name = h->buildScenes()[static_cast<std::size_t>(buildIndex)];
    if (name.empty()) {
        Log::Error("build index ", buildIndex, " is a place kept for a level to come");
        return;
    }
    h->RequestScene(name);
}

Scene* SceneManager::GetActiveScene() {
    SceneHost* h = SceneHost::Current();
    return h ? h->activeScene() : nullptr;
}

Scene* SceneManager::PersistentScene() {
    SceneHost* h = SceneHost::Current();
    return h ? h->persistentScene() : nullptr;
}

int SceneManager::activeBuildIndex() {
    Scene* s = GetActiveScene();
    // Also -1 for an active scene whose build index was never set.
    return s ? s->buildIndex() : -1;
}

int SceneManager::sceneCountInBuildSettings() {
    SceneHost* h = SceneHost::Current();
    return h ? static_cast<int>(h->buildScenes().size()) : 0;
}

std::string SceneManager::PendingScene() {
    SceneHost* h = SceneHost::Current();
    return h ? h->pendingScene() : std::string();
}

void SceneManager::Quit() {
    if (SceneHost* h = SceneHost::Current()) h->Quit();
}

}  // namespace engine
