#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineId {
    unsigned long long value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

namespace detail {
struct Wait {
    enum class Kind { None, Frame, Scaled, Realtime, Until } kind = Kind::None;
    double remaining = 0;
    long startFrame = 0;
    std::function<bool()> until;
};
}  // namespace detail

// A routine: a C++20 coroutine that waits between its steps. Start it with
// Component::StartCoroutine; `co_await` a wait or another routine.
class Routine {
public:
    struct promise_type {
        detail::Wait wait;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Destroy(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }

    // Runs the first step. Returns true when the routine already finished.
    // Rethrows an exception thrown by the routine.
    bool Begin();
    // Advances the innermost wait by one frame and resumes when it is over.
    // Returns true when the routine has finished.
    bool Tick(double scaledDelta, double unscaledDelta);

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return done(); }
    bool await_suspend(Handle parent);
    void await_resume() const {}

private:
    void Destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    static bool ResumeChain(Handle leaf);
    Handle h_;
};

// Awaitable waits.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
