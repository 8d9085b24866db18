#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

namespace engine {

// One loaded scene: owns its objects and runs their lifecycle.
// Objects are built first (loader or code), then Activate() wakes them.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    void SetBuildIndex(int i) { buildIndex_ = i; }
    // The file the scene came from (for messages); empty for code-built scenes.
    const std::string& sourcePath() const { return sourcePath_; }
    void SetSourcePath(std::string p) { sourcePath_ = std::move(p); }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    std::size_t rootCount() const { return roots_.size(); }
    GameObject* root(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    // "Root/Child/..." from the scene root; nullptr when missing.
    GameObject* Find(std::string_view path) const;
    // Active objects with this tag, in scene order.
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* FindWithTag(std::string_view tag) const;
    // Every object depth-first in scene order (inactive ones included).
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject([&](GameObject& g) {
            if (!includeInactive && !g.activeInHierarchy()) return;
            for (auto& c : g.components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && !g.destroying()) out.push_back(t);
        });
        return out;
    }
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Wakes every active object's components (all Awakes, then OnEnables).
    void Activate();
    bool activated() const { return activated_; }

    // Deferred to the end of the frame.
    void Destroy(GameObject& go);
    void Destroy(Component& c);
    void FlushDestroyed();

    // Frame phases, called by the runtime.
    void RunStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    Scheduler& scheduler() { return scheduler_; }
    // Live components in execution order (order, then creation).
    const std::vector<Component*>& ordered() const { return ordered_; }

    // Internal hooks for GameObject / Component.
    void OnAttached(Component& c);
    void OnActiveChanged(GameObject& go, bool nowActive);
    void OnEnabledChanged(Component& c);
    void QueueStart(Component& c);
    std::vector<std::unique_ptr<GameObject>>& rootsStorage() { return roots_; }

    // Calls fn, logging an exception with the component and hook named.
    static void Guard(Component& c, const char* hook, const std::function<void()>& fn);

private:
    static bool ExecutesBefore(const Component* a, const Component* b);
    template <class F> void RunStep(const std::vector<Component*>& steppers, F&& step);
    void Wake(const std::vector<Component*>& comps);
    void Remove(Component& c);
    void DestroyNow(GameObject& go);

    std::string name_;
    std::string sourcePath_;
    int buildIndex_ = -1;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> ordered_;
    std::vector<Component*> pendingStart_;
    // The components of `ordered_` whose type fills in the step, in the same
    // order: most components (scenery) step nowhere.
    std::vector<Component*> fixedSteppers_, updateSteppers_, lateSteppers_;
    std::vector<Component*> stepSpare_;  // the steps' snapshot storage, kept between frames
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    Scheduler scheduler_;
    unsigned long long nextOrder_ = 0;
    bool activated_ = false;
    bool tearingDown_ = false;
};

}  // namespace engine
