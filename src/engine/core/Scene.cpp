/*
 * Takes components from attachment through Awake, OnEnable, Start and the per-frame steps to
 * OnDisable and OnDestroy. OnAttached files a component into sorted lists, Wake runs its first
 * hooks and queues it for RunStarts, and the step methods pass over whatever has not started.
 * Destroy only marks and queues; FlushDestroyed later does the removal, through Remove. The flags
 * awoken_, enabledCalled_ and started_ change before the hook they record runs, so a hook that
 * calls back into the scene does not set off the same hook again.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Lists a parent's components before its children's. With activeOnly an inactive object cuts off
// its whole subtree, but the ancestors of the starting object are not looked at.
void CollectComponents(GameObject& go, std::vector<Component*>& out, bool activeOnly) {
    if (activeOnly && !go.activeSelf()) return;
    for (auto& c : go.components()) out.push_back(c.get());
    for (std::size_t i = 0; i < go.childCount(); ++i) CollectComponents(*go.child(i), out, activeOnly);
}

}  // namespace

// Lower executionOrder wins, then earlier attachment: a type of order -10 attached 7th runs before
// one of order 0 attached 3rd. No two attached components tie, as order_ is unique within the
// scene.
bool Scene::ExecutesBefore(const Component* a, const Component* b) {
    int oa = a->type_->executionOrder, ob = b->type_->executionOrder;
    return oa != ob ? oa < ob : a->order_ < b->order_;
}

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Makes OnActiveChanged and OnEnabledChanged return early, so hooks that toggle objects during
    // teardown set off no further callbacks.
    tearingDown_ = true;
    scheduler_.Clear();
    std::vector<Component*> all;
    for (auto& r : roots_) CollectComponents(*r, all, false);
    // Two passes, so these OnDisable calls are all made before the first OnDestroy below, with the
    // tree still in memory.
    for (Component* c : all)
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            Guard(*c, "OnDisable", [c] { c->OnDisable(); });
        }
    for (Component* c : all)
        if (c->awoken_) Guard(*c, "OnDestroy", [c] { c->OnDestroy(); });
    ordered_.clear();
    fixedSteppers_.clear();
    updateSteppers_.clear();
    lateSteppers_.clear();
    // Goes last because it frees the components that the other lists point to without owning.
    roots_.clear();
}

// An exception stops here, so the caller's loop goes on to the next component. The flags are
// already set by then: a component whose Start threw counts as started and still gets its updates.
void Scene::Guard(Component& c, const char* hook, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(c.typeName(), ".", hook, " on '", c.gameObject().path(), "' threw: ", e.what());
    } catch (...) {
        Log::Error(c.typeName(), ".", hook, " on '", c.gameObject().path(), "' threw an unknown exception");
    }
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = go.get();
    // The parent link and the owning list must agree, because DestroyNow uses parent() to pick the
    // list it erases from.
    raw->SetParentRaw(parent);
    (parent ? parent->childrenStorage() : roots_).push_back(std::move(go));
    return *raw;
}

GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != first || r->destroying()) continue;
        if (slash == std::string_view::npos) return r.get();
        // Roots may share a name, so a miss below this one moves on to the next. For "A/B/C" each
        // root named "A" is asked for "B/C".
        if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        fn(g);
        for (std::size_t i = 0; i < g.childCount(); ++i) walk(*g.child(i));
    };
    for (auto& r : roots_) walk(*r);
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& g) {
        if (g.CompareTag(tag) && g.activeInHierarchy() && !g.destroying()) out.push_back(&g);
    });
    return out;
}

namespace {
// Depth-first in scene order, stopping at the first match.
GameObject* FirstWithTag(GameObject& g, std::string_view tag) {
    if (g.CompareTag(tag) && g.activeInHierarchy() && !g.destroying()) return &g;
    for (std::size_t i = 0; i < g.childCount(); ++i)
        if (GameObject* found = FirstWithTag(*g.child(i), tag)) return found;
    return nullptr;
}
}  // namespace

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& r : roots_)
        if (GameObject* found = FirstWithTag(*r, tag)) return found;
    return nullptr;
}

void Scene::OnAttached(Component& c) {
    c.order_ = ++nextOrder_;
    detail::NoteSceneChange();
    auto insert = [&c](std::vector<Component*>& list) {
        // Needs order_ and type_ set beforehand. In a list with execution orders 0, 0, 10 a new 0
        // lands third, just before the 10.
        list.insert(std::upper_bound(list.begin(), list.end(), &c, ExecutesBefore), &c);
    };
    insert(ordered_);
    const ComponentHooks& hooks = c.type_->hooks;
    if (hooks.fixedUpdate) insert(fixedSteppers_);
    if (hooks.update) insert(updateSteppers_);
    if (hooks.lateUpdate) insert(lateSteppers_);
    // Before Activate a component is only filed; afterwards its Awake and OnEnable run inside the
    // attaching call.
    if (activated_ && c.gameObject().activeInHierarchy()) Wake({&c});
}

void Scene::Wake(const std::vector<Component*>& comps) {
    std::vector<Component*> sorted = comps;
    std::stable_sort(sorted.begin(), sorted.end(), ExecutesBefore);
    for (Component* c : sorted)
        if (!c->awoken_ && c->alive()) {
            c->awoken_ = true;
            Guard(*c, "Awake", [c] { c->Awake(); });
        }
    // A separate pass, so OnEnable can count on the batch's Awakes having been called. The state
    // is tested afresh because an Awake may have disabled a component, or enabled one and so had
    // its OnEnable called already.
    for (Component* c : sorted)
        if (c->alive() && c->awoken_ && c->isActiveAndEnabled() && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            Guard(*c, "OnEnable", [c] { c->OnEnable(); });
            QueueStart(*c);
        }
}

void Scene::Activate() {
    if (activated_) return;
    // Set before Wake, so that a component attached by some Awake, too late for the collected
    // list, is woken by OnAttached.
    activated_ = true;
    detail::NoteSceneChange();
    std::vector<Component*> comps;
    for (auto& r : roots_) CollectComponents(*r, comps, true);
    Wake(comps);
}

void Scene::QueueStart(Component& c) {
    // Disabling and enabling again before RunStarts queues a component twice; the second entry is
    // skipped there because started_ is set.
    if (!c.started_) pendingStart_.push_back(&c);
}

void Scene::OnActiveChanged(GameObject& go, bool nowActive) {
    if (!activated_ || tearingDown_) return;
    std::vector<Component*> comps;
    CollectComponents(go, comps, true);
    if (nowActive) {
        Wake(comps);
        return;
    }
    // Deactivated: the subtree's components are all inactive now.
    comps.clear();
    // Collected again without the filter, which would stop at the inactive object and leave its
    // subtree out.
    CollectComponents(go, comps, false);
    for (Component* c : comps) {
        scheduler_.StopAll(*c);
        // Only an earlier OnEnable is answered with OnDisable. started_ stays set, so reactivation
        // brings OnEnable but no second Start.
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            Guard(*c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
}

void Scene::OnEnabledChanged(Component& c) {
    // Under an inactive object nothing is called now; Wake reads the enabled state once the object
    // becomes active.
    if (!activated_ || tearingDown_ || !c.awoken_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        Guard(c, "OnEnable", [&c] { c.OnEnable(); });
        QueueStart(c);
    } else if (!c.enabled_ && c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guard(c, "OnDisable", [&c] { c.OnDisable(); });
    }
}

void Scene::RunStarts() {
    // Starts may enable or add more components; those start in this pass too.
    for (int guard = 0; !pendingStart_.empty() && guard < 64; ++guard) {
        std::vector<Component*> batch;
        // Empties the queue first, so Starts can add to it without disturbing the loop. Anything
        // left after 64 passes waits for the next call.
        batch.swap(pendingStart_);
        std::stable_sort(batch.begin(), batch.end(), ExecutesBefore);
        for (Component* c : batch) {
            // A component disabled before its Start drops out here, and its next OnEnable queues
            // it again.
            if (!c->alive() || c->started_ || c->destroying_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            detail::NoteSceneChange();
            Guard(*c, "Start", [c] { c->Start(); });
        }
    }
}

// Over a snapshot, as steps may add or remove components; its storage is
// reused frame after frame (a nested step takes fresh storage).
template <class F>
void Scene::RunStep(const std::vector<Component*>& steppers, F&& step) {
    std::vector<Component*> snapshot;
    snapshot.swap(stepSpare_);
    snapshot.assign(steppers.begin(), steppers.end());
    for (Component* c : snapshot) step(c);
    snapshot.clear();
    // Keeps the larger buffer: if a nested step left room for 50 and this one has 200, the 200
    // stay for the next step.
    if (snapshot.capacity() > stepSpare_.capacity()) stepSpare_.swap(snapshot);
}

void Scene::FixedUpdate() {
    RunStep(fixedSteppers_, [](Component* c) {
        // Tested just before the call, not when the snapshot is taken, so a component disabled by
        // an earlier one misses this step.
        if (c->alive() && c->started_ && c->isActiveAndEnabled()) Guard(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
    });
}

void Scene::Update() {
    RunStep(updateSteppers_, [](Component* c) {
        if (c->alive() && c->started_ && c->isActiveAndEnabled()) Guard(*c, "Update", [c] { c->Update(); });
    });
}

void Scene::LateUpdate() {
    RunStep(lateSteppers_, [](Component* c) {
        if (c->alive() && c->started_ && c->isActiveAndEnabled()) Guard(*c, "LateUpdate", [c] { c->LateUpdate(); });
    });
}

void Scene::Destroy(GameObject& go) {
    if (go.destroying_) return;
    go.destroying_ = true;
    detail::NoteSceneChange();
    // Held as a Ref because the object may be freed before its turn: when parent and child are
    // both queued, freeing the parent empties the child's handle, and FlushDestroyed skips it.
    destroyObjects_.push_back(Ref<GameObject>(go));
}

void Scene::Destroy(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    detail::NoteSceneChange();
    destroyComponents_.push_back(Ref<Component>(c));
}

// Ends a component's life in the scene but does not free it; the caller does that afterwards.
void Scene::Remove(Component& c) {
    scheduler_.StopAll(c);
    scheduler_.CancelInvoke(c, nullptr);
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guard(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    if (c.awoken_) Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
    // These lists hold raw pointers, so each entry must be gone before the component is freed.
    std::erase(ordered_, &c);
    std::erase(fixedSteppers_, &c);
    std::erase(updateSteppers_, &c);
    std::erase(lateSteppers_, &c);
    detail::NoteSceneChange();
    std::erase(pendingStart_, &c);
}

void Scene::DestroyNow(GameObject& go) {
    std::vector<Component*> comps;
    CollectComponents(go, comps, false);
    // Hooks run for the whole subtree before anything in it is freed; erasing the owning pointer
    // below then releases it.
    for (Component* c : comps) Remove(*c);
    auto& siblings = go.parent() ? go.parent()->childrenStorage() : roots_;
    std::erase_if(siblings, [&go](auto& p) { return p.get() == &go; });
}

void Scene::FlushDestroyed() {
    // OnDestroy handlers may destroy more; keep going until quiet.
    for (int guard = 0; guard < 64 && (!destroyComponents_.empty() || !destroyObjects_.empty()); ++guard) {
        // Moved out so that a Destroy call from a hook fills the member for the next round instead
        // of growing the list being walked.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            Remove(*c);
            std::erase_if(c->gameObject().components_, [c](auto& p) { return p.get() == c; });
        }
        // Taken only after the components, so objects destroyed by their hooks still go in this
        // round.
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objs)
            if (GameObject* g = ref.get()) DestroyNow(*g);
    }
}

}  // namespace engine
