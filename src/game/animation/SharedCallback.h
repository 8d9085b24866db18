#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace zdr {

template <class Signature>
class SharedCallback;

// A callback held by a shared pointer: a copy is a count, not a heap copy
// of what the function captured. Controllers copy their end handlers before
// calling them (the handler may set another), many times a second.
template <class R, class... Args>
class SharedCallback<R(Args...)> {
public:
    SharedCallback() = default;
    SharedCallback(std::nullptr_t) {}  // NOLINT: assigned from nullptr like a function
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, SharedCallback> &&
                 !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> && std::is_invocable_r_v<R, F&, Args...>)
    SharedCallback(F&& f) {  // NOLINT: assigned from any callable like a function
        std::function<R(Args...)> fn(std::forward<F>(f));
        if (fn) fn_ = std::make_shared<const std::function<R(Args...)>>(std::move(fn));
    }

    explicit operator bool() const { return fn_ != nullptr; }
    R operator()(Args... args) const { return (*fn_)(std::forward<Args>(args)...); }

private:
    std::shared_ptr<const std::function<R(Args...)>> fn_;
};

}  // namespace zdr
