#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneChanges.h"
#include "engine/math/Vector3.h"

namespace engine {

class Component;
class Scene;

// A node of the scene: name, one tag, parent, ordered children, active flag
// and a position local to its parent. Owns its children and components.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) {
        if (t == tag_) return;
        tag_ = std::move(t);
        detail::NoteSceneChange();
    }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    // "Parent/Child" from the scene root.
    std::string path() const;

    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // Descendant by relative path "a/b"; nullptr when missing.
    GameObject* Find(std::string_view relPath) const;
    // Moves this object under `newParent` (nullptr: to the scene root).
    void SetParent(GameObject* newParent, bool keepWorldPosition = true);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    // World position, kept until this object or one above it moves.
    Vector3 position() const { return worldKnown_ ? world_ : WorkOutPosition(); }
    void SetPosition(const Vector3& world);
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Moved();
    }

    template <class T, class... A> T* AddComponent(A&&... a) {
        auto c = std::make_unique<T>(std::forward<A>(a)...);
        T* raw = c.get();
        Attach(std::move(c), typeid(T));
        return raw;
    }
    // Attaches a component made by the type registry.
    Component* Attach(std::unique_ptr<Component> c, const std::type_index& type);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then descendants depth-first; inactive ones only on request.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    // Internal: hierarchy bookkeeping used by Scene.
    std::vector<std::unique_ptr<GameObject>>& childrenStorage() { return children_; }
    void SetParentRaw(GameObject* p) {
        parent_ = p;
        Moved();
    }
    bool destroying() const { return destroying_; }

private:
    friend class Scene;
    Vector3 WorkOutPosition() const;
    void Moved();  // this object's and its descendants' world positions are out of date
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren(out, includeInactive);
    }

    Scene* scene_;
    std::string name_;
    std::string tag_;
    GameObject* parent_ = nullptr;  // owner; non-null parents own us through children_
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 localPosition_;
    mutable Vector3 world_;
    mutable bool worldKnown_ = false;
    bool activeSelf_ = true;
    bool destroying_ = false;
};

}  // namespace engine

namespace engine {

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

}  // namespace engine
