/*
 * Holds callbacks that wait for a time and routines that advance with each Tick, all tied to a
 * component. Due times are measured on Time::time while routines get the deltas passed to Tick, so
 * both have to describe the same frame.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

// Delayed calls and routines of one scene's components.
class Scheduler {
public:
    void Invoke(Component& owner, std::string_view name, double seconds, std::function<void()> fn);
    void CancelInvoke(const Component& owner, const std::string_view* name);
    bool IsInvoking(const Component& owner, const std::string_view* name) const;

    RoutineId Start(Component& owner, Routine routine);
    void Stop(const Component& owner, RoutineId id);
    void StopAll(const Component& owner);

    // Runs the delayed calls that are due, then steps the routines.
    void Tick(double scaledDelta, double unscaledDelta);
    void Clear();
    // Cancelled calls, like stopped routines below, still count until Tick collects them.
    std::size_t pendingInvokes() const { return invokes_.size(); }
    std::size_t runningRoutines() const { return routines_.size(); }

private:
    struct InvokeEntry {
        const Component* owner = nullptr;
        // Shared with the component, to learn whether `owner` may still be used.
        std::shared_ptr<void> anchor;
        std::string name;
        double due = 0;
        // Breaks ties between calls due at the same time.
        unsigned long long seq = 0;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct RoutineEntry {
        const Component* owner;
        std::shared_ptr<void> anchor;
        RoutineId id;
        Routine routine;
        bool stopped = false;
        // True while the routine is inside its own step; Collect then keeps the entry even if it
        // is stopped.
        bool running = false;
    };
    void Collect();
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    // Empty between ticks; only its capacity is kept.
    std::vector<InvokeEntry*> dueScratch_;
    // Spent entries with their name's room, handed out again by Invoke.
    std::vector<std::unique_ptr<InvokeEntry>> spare_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    unsigned long long seq_ = 0;
    unsigned long long nextRoutine_ = 0;
};

}  // namespace engine
