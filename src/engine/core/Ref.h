#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Weak handle to a scene object or component: reads as none once the target
// is destroyed. Compares by identity of the live target.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : anchor_(p ? p->anchor() : nullptr), ptr_(p) {}
    Ref(T& p) : anchor_(p.anchor()), ptr_(&p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { anchor_.reset(); ptr_ = nullptr; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
    T* ptr_ = nullptr;
};

}  // namespace engine
