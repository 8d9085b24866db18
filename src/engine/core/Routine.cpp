/*
 * Drives nested coroutines one frame at a time. A co_await on a wait records it in the promise of
 * the coroutine that suspends; Tick follows the child links down to the innermost coroutine,
 * advances that wait and resumes once it is over. Awaiting a Routine links the two promises, so a
 * child that finishes hands control back up the chain.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

void SetWait(Routine::Handle h, detail::Wait::Kind kind, double seconds, std::function<bool()> until = {}) {
    auto& w = h.promise().wait;
    w.kind = kind;
    w.remaining = seconds;
    w.startFrame = Time::frameCount;
    w.until = std::move(until);
}

// Absorbs rounding in the countdown: 1.0 less ten steps of 0.1 leaves about 1.4e-16, which would
// otherwise cost one more frame.
constexpr double kTimeEpsilon = 1e-7;

}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const { SetWait(h, detail::Wait::Kind::Scaled, seconds); }
void WaitRealtime::await_suspend(Routine::Handle h) const { SetWait(h, detail::Wait::Kind::Realtime, seconds); }
void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, detail::Wait::Kind::Frame, 0); }
void WaitUntil::await_suspend(Routine::Handle h) const { SetWait(h, detail::Wait::Kind::Until, 0, predicate); }

bool Routine::await_suspend(Handle parent) {
    h_.promise().parent = parent;
    parent.promise().child = h_;
    h_.resume();
    if (h_.done()) {
        // The parent may free the child once it goes on, so the link must go first or Tick would
        // follow it into a dead frame.
        parent.promise().child = {};
        if (auto e = h_.promise().error) std::rethrow_exception(e);
        return false;  // finished in its first step: the parent goes straight on
    }
    return true;
}

bool Routine::Begin() {
    if (!h_) return true;
    h_.resume();
    if (h_.done() && h_.promise().error) std::rethrow_exception(h_.promise().error);
    return h_.done();
}

// Resumes `leaf`; while the resumed routine finishes, resumes its parent.
bool Routine::ResumeChain(Handle leaf) {
    Handle h = leaf;
    h.resume();
    while (h.done()) {
        if (auto e = h.promise().error) std::rethrow_exception(e);
        Handle parent = h.promise().parent;
        if (!parent) return true;
        parent.promise().child = {};
        h = parent;
        h.resume();  // the awaiting Routine temporary frees the child here
    }
    return false;
}

bool Routine::Tick(double scaledDelta, double unscaledDelta) {
    if (!h_ || h_.done()) return true;
    Handle leaf = h_;
    while (leaf.promise().child) leaf = leaf.promise().child;
    auto& w = leaf.promise().wait;
    if (w.startFrame >= Time::frameCount) return false;  // a wait counts from the next frame
    bool ready = false;
    switch (w.kind) {
        case detail::Wait::Kind::None:
        case detail::Wait::Kind::Frame: ready = true; break;
        case detail::Wait::Kind::Scaled:
            w.remaining -= scaledDelta;
            ready = w.remaining <= kTimeEpsilon;
            break;
        case detail::Wait::Kind::Realtime:
            w.remaining -= unscaledDelta;
            ready = w.remaining <= kTimeEpsilon;
            break;
        case detail::Wait::Kind::Until: ready = !w.until || w.until(); break;
    }
    if (!ready) return false;
    // Cleared before the resume, because the coroutine writes its next wait into this same
    // promise; clearing afterwards would wipe that wait.
    w = {};
    return ResumeChain(leaf);
}

}  // namespace engine
