/*
 * Implements a scene tree node: world positions summed up the parent chain and cached, lookup by
 * path, an active state that depends on the ancestors, reparenting and component attachment. A
 * node owns its children and components, while parent_ is a plain back pointer. A change of place
 * has to go through Moved(), which drops the cached positions of the whole subtree. Destruction,
 * activation and reparenting also call NoteSceneChange.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Handles read none from here on, even while the children and components are being torn down.
    MarkDead();
    detail::NoteSceneChange();
    // Children first, then our components, so no handle sees a half-dead tree.
    children_.clear();
    components_.clear();
}

std::string GameObject::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

// An empty path yields this object. For "a/b" the first pass finds child "a" and leaves "b";
// children being destroyed are passed over.
GameObject* GameObject::Find(std::string_view relPath) const {
    const GameObject* cur = this;
    while (!relPath.empty()) {
        auto slash = relPath.find('/');
        std::string_view part = relPath.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part && !ch->destroying_) { next = ch.get(); break; }
        if (!next) return nullptr;
        cur = next;
        relPath = slash == std::string_view::npos ? std::string_view{} : relPath.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (on == activeSelf_) return;
    bool wasActive = activeInHierarchy();
    activeSelf_ = on;
    detail::NoteSceneChange();
    bool nowActive = activeInHierarchy();
    // Under an inactive parent only the flag changes, so the scene hears nothing.
    if (wasActive != nowActive) scene_->OnActiveChanged(*this, nowActive);
}

Vector3 GameObject::WorkOutPosition() const {
    // Summed from here upwards, as always: the same bits as before caching.
    Vector3 p = localPosition_;
    for (const GameObject* g = parent_; g; g = g->parent_) p += g->localPosition_;
    world_ = p;
    worldKnown_ = true;
    return p;
}

void GameObject::Moved() {
    worldKnown_ = false;
    for (auto& ch : children_) ch->Moved();
}

void GameObject::SetPosition(const Vector3& world) {
    // A parent at x 10 and a world x of 12 give a local x of 2.
    localPosition_ = parent_ ? world - parent_->position() : world;
    Moved();
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    for (GameObject* g = newParent; g; g = g->parent_)
        if (g == this) return;  // would make a cycle
    // Read under the old parent, before the links change, for use after the move.
    Vector3 world = position();
    bool wasActive = activeInHierarchy();
    auto& from = parent_ ? parent_->children_ : scene_->rootsStorage();
    std::unique_ptr<GameObject> self;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == this) { self = std::move(*it); from.erase(it); break; }
    if (!self) return;
    parent_ = newParent;
    Moved();
    detail::NoteSceneChange();
    (newParent ? newParent->children_ : scene_->rootsStorage()).push_back(std::move(self));
    if (keepWorldPosition) SetPosition(world);
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) scene_->OnActiveChanged(*this, nowActive);
}

Component* GameObject::Attach(std::unique_ptr<Component> c, const std::type_index& type) {
    Component* raw = c.get();
    raw->owner_ = this;
    if (!raw->type_) raw->type_ = &TypeRegistry::Of(type);
    components_.push_back(std::move(c));
    // Called last, so the scene sees a component whose owner, type and place in the list are
    // already set.
    scene_->OnAttached(*raw);
    return raw;
}

}  // namespace engine
