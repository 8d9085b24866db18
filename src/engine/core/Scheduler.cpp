/*
 * Delayed calls wait in one list and routines in another until Tick runs the calls that are due
 * and then steps the routines. Cancelling and stopping only set flags, and Collect takes the
 * entries out at the end of Tick, so a callback may cancel, stop or add work while the lists are
 * being walked. Each entry pairs a plain owner pointer with a share of the owner's anchor, and the
 * anchor is asked before a callback runs because the pointer cannot tell whether its component
 * still exists.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The entry's share keeps the anchor itself readable after the component is gone.
bool Alive(const std::shared_ptr<void>& anchor) {
    return static_cast<const detail::Anchor*>(anchor.get())->alive;
}

void ReportRoutineError(const Component* owner, const char* what) {
    Log::Error("routine of ", owner->typeName(), " on '", owner->gameObject().path(), "' failed: ", what);
}

// Slack for rounding in the summed clock: a call due at 1.0 runs in the frame whose time reads
// 0.99999995, not one frame later.
constexpr double kTimeEpsilon = 1e-7;

}  // namespace

void Scheduler::Invoke(Component& owner, std::string_view name, double seconds, std::function<void()> fn) {
    std::unique_ptr<InvokeEntry> e;
    if (!spare_.empty()) {
        e = std::move(spare_.back());
        spare_.pop_back();
    } else {
        e = std::make_unique<InvokeEntry>();
    }
    // Every field is set again, since a reused entry still carries values of its last call.
    e->owner = &owner;
    e->anchor = owner.anchor();
    e->name.assign(name);
    e->due = Time::time + seconds;
    e->seq = ++seq_;
    e->fn = std::move(fn);
    e->cancelled = false;
    invokes_.push_back(std::move(e));
}

// A null `name` matches every call of the owner. A flagged call that the running Tick has already
// picked is skipped there.
void Scheduler::CancelInvoke(const Component& owner, const std::string_view* name) {
    for (auto& e : invokes_)
        if (e->owner == &owner && (!name || e->name == *name)) e->cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, const std::string_view* name) const {
    for (auto& e : invokes_)
        if (!e->cancelled && e->owner == &owner && Alive(e->anchor) && (!name || e->name == *name)) return true;
    return false;
}

// Begin runs inside the caller, and a routine that finishes or throws there is never stored. The
// id is used up either way, so stopping it later simply finds nothing.
RoutineId Scheduler::Start(Component& owner, Routine routine) {
    RoutineId id{++nextRoutine_};
    if (!routine.valid()) return id;
    bool finished = false;
    try {
        finished = routine.Begin();
    } catch (const std::exception& e) {
        ReportRoutineError(&owner, e.what());
        finished = true;
    } catch (...) {
        ReportRoutineError(&owner, "unknown exception");
        finished = true;
    }
    if (!finished)
        routines_.push_back(std::make_unique<RoutineEntry>(RoutineEntry{&owner, owner.anchor(), id, std::move(routine)}));
    return id;
}

void Scheduler::Stop(const Component& owner, RoutineId id) {
    for (auto& r : routines_)
        if (r->owner == &owner && r->id == id) r->stopped = true;
}

void Scheduler::StopAll(const Component& owner) {
    for (auto& r : routines_)
        if (r->owner == &owner) r->stopped = true;
}

void Scheduler::Tick(double scaledDelta, double unscaledDelta) {
    // Delayed calls due by now, earliest first; calls added meanwhile wait a
    // frame. The list's room is kept between frames (taken, so a call that
    // ticks a scheduler itself gets a list of its own).
    std::vector<InvokeEntry*> due;
    due.swap(dueScratch_);
    due.clear();
    for (auto& e : invokes_)
        if (!e->cancelled && e->due <= Time::time + kTimeEpsilon) due.push_back(e.get());
    // (due, seq) orders them fully; a plain sort needs no buffer, a stable one would.
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) {
        // Calls due at 2.0 (seq 5), 1.5 (seq 7) and 1.5 (seq 6) run in the order 6, 7, 5.
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    for (InvokeEntry* e : due) {
        // Asked again here, since an earlier call of this batch may have cancelled this one or
        // destroyed its owner.
        if (e->cancelled || !Alive(e->anchor)) continue;
        // Set before the call, so IsInvoking no longer counts it and the callback can invoke
        // itself anew.
        e->cancelled = true;  // spent
        try {
            e->fn();
        } catch (const std::exception& ex) {
            Log::Error("delayed call '", e->name, "' of ", e->owner->typeName(), " failed: ", ex.what());
        }
    }
    due.clear();
    dueScratch_.swap(due);

    std::size_t count = routines_.size();  // routines started now take their first wait next frame
    for (std::size_t i = 0; i < count; ++i) {
        // A Start inside the routine may grow routines_; the entry itself stays put on the heap.
        RoutineEntry* r = routines_[i].get();
        if (r->stopped || !Alive(r->anchor)) { r->stopped = true; continue; }
        r->running = true;
        try {
            if (r->routine.Tick(scaledDelta, unscaledDelta)) r->stopped = true;
        } catch (const std::exception& e) {
            ReportRoutineError(r->owner, e.what());
            r->stopped = true;
        } catch (...) {
            ReportRoutineError(r->owner, "unknown exception");
            r->stopped = true;
        }
        r->running = false;
    }
    Collect();
}

void Scheduler::Collect() {
    constexpr std::size_t kSpare = 32;
    std::size_t kept = 0;
    for (std::unique_ptr<InvokeEntry>& e : invokes_) {
        if (!e->cancelled && Alive(e->anchor)) {
            // Survivors close up in order; before the first gap an entry moves onto itself, which
            // unique_ptr allows.
            invokes_[kept++] = std::move(e);
            continue;
        }
        if (spare_.size() >= kSpare) continue;  // dropped with the rest below
        e->fn = nullptr;  // what the call held goes now, not when the entry is reused
        e->anchor.reset();
        spare_.push_back(std::move(e));
    }
    invokes_.resize(kept);
    std::erase_if(routines_, [](auto& r) { return !r->running && (r->stopped || !Alive(r->anchor)); });
}

// The counters go on, so an id from before never matches a later routine.
void Scheduler::Clear() {
    invokes_.clear();
    spare_.clear();
    routines_.clear();
}

}  // namespace engine
