#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"

namespace zdr {

// The level's deferred-load queue: the animations queue sheet loads and
// releases here, and one of them runs per frame.
class TaskScheduler : public engine::Component {
public:
    using Task = std::function<void()>;
    static constexpr std::size_t MaxTasks = 1000;

    // The TaskScheduler on the object tagged "Level" of the running scene,
    // cached until it is destroyed; none when the scene has none.
    static TaskScheduler* Current();

    // Dropped without a message when MaxTasks are waiting.
    void ScheduleTask(Task newTask);
    // Runs the oldest task, if any (the per-frame step).
    void RunNextTask();
    std::size_t pendingTasks() const;

    void Update() override { RunNextTask(); }
    void OnDestroy() override;

private:
    std::deque<Task> TaskQueue;
    // Recursive, so a task may queue another while it runs under the lock.
    mutable std::recursive_mutex _queueLock;
};

}  // namespace zdr
