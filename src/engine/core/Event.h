#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Multicast event. Subscribing or unsubscribing while it is raised is safe:
// a raise calls the handlers present when it began that are still subscribed.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = unsigned long long;

    Id Subscribe(Handler fn) { return Add(std::move(fn), nullptr); }
    // Dropped automatically once `owner` is destroyed.
    Id Subscribe(const Object& owner, Handler fn) { return Add(std::move(fn), owner.anchor()); }
    void Unsubscribe(Id id) {
        std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
    }
    void Clear() { slots_.clear(); }
    bool empty() const { return slots_.empty(); }
    std::size_t count() const { return slots_.size(); }

    void Raise(Args... args) {
        std::vector<Slot> snapshot = slots_;
        for (const Slot& s : snapshot) {
            if (!Contains(s.id)) continue;
            if (s.owner && !s.owner->alive) continue;
            (*s.fn)(args...);
        }
        std::erase_if(slots_, [](const Slot& s) { return s.owner && !s.owner->alive; });
    }

private:
    struct Slot {
        Id id;
        std::shared_ptr<Handler> fn;
        std::shared_ptr<detail::Anchor> owner;
    };
    Id Add(Handler fn, std::shared_ptr<detail::Anchor> owner) {
        Id id = ++next_;
        slots_.push_back({id, std::make_shared<Handler>(std::move(fn)), std::move(owner)});
        return id;
    }
    bool Contains(Id id) const {
        for (auto& s : slots_)
            if (s.id == id) return true;
        return false;
    }
    std::vector<Slot> slots_;
    Id next_ = 0;
};

}  // namespace engine
