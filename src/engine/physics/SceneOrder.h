#pragma once
// Internal to engine/physics: handle lists of components and their scene order.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine::detail {

// Where a component stands in its scene, depth-first (an object's own
// components before its children's): the root index, the sibling index of
// each object below it, then the component's index on its object. Keys
// compare lexicographically.
// Fills `key` (its storage is reused).
inline void SceneOrderKey(const Component& c, std::vector<std::size_t>& key) {
    constexpr std::size_t kChild = std::size_t{1} << 40;  // children sort after components
    key.clear();
    const GameObject& go = c.gameObject();
    const auto& comps = go.components();
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == &c) { key.push_back(i); break; }
    for (const GameObject* g = &go; g; g = g->parent()) {
        std::size_t index = 0;
        if (const GameObject* p = g->parent()) {
            for (std::size_t i = 0; i < p->childCount(); ++i)
                if (p->child(i) == g) { index = kChild + i; break; }
        } else {
            const Scene& s = g->scene();
            for (std::size_t i = 0; i < s.rootCount(); ++i)
                if (s.root(i) == g) { index = i; break; }
        }
        key.push_back(index);
    }
    std::reverse(key.begin(), key.end());
}

inline std::vector<std::size_t> SceneOrderKey(const Component& c) {
    std::vector<std::size_t> key;
    SceneOrderKey(c, key);
    return key;
}

// Every live component of one kind, kept as handles (a destroyed one reads
// as none and is dropped; none is ever touched).
template <class T>
class ComponentList {
public:
    void Add(T& c) {
        if (++adds_ % 256 == 0) Prune();  // lists nobody asks still stay small
        items_.emplace_back(c);
    }
    // Each live one in turn, without building a list.
    template <class F>
    void ForEachLive(F&& fn) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (T* t = items_[i].get()) fn(t);
    }
    std::vector<T*> Live() {
        Prune();
        std::vector<T*> out;
        out.reserve(items_.size());
        for (auto& r : items_) out.push_back(r.get());
        return out;
    }

private:
    void Prune() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    }
    std::vector<Ref<T>> items_;
    std::size_t adds_ = 0;
};

// Enabled, on an active object that is not being destroyed, in an activated
// scene (a scene still being built or loaded is not in play).
inline bool InPlay(const Component& c) {
    return c.isActiveAndEnabled() && !c.gameObject().destroying() && c.gameObject().scene().activated();
}

}  // namespace engine::detail
