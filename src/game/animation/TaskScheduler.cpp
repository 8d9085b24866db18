/*
 * Queues deferred callbacks in arrival order and runs one per Update under a lock; Current() finds
 * the scheduler by scene tag and keeps it in a cached reference shared by callers.
 */
#include "game/animation/TaskScheduler.h"

#include "engine/core/ClassState.h"
#include "engine/core/SceneManager.h"

namespace zdr {
namespace {

engine::Ref<TaskScheduler>& Cached() {
    static engine::Ref<TaskScheduler> cached;
    // The comma expression turns the registration into a static initialiser, so it happens once,
    // on the first lookup.
    static const bool registered = (engine::ClassState::Register([] { cached.reset(); }), true);
    (void)registered;
    return cached;
}

}  // namespace

TaskScheduler* TaskScheduler::Current() {
    engine::Ref<TaskScheduler>& cached = Cached();
    if (!cached) {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        engine::GameObject* level = scene ? scene->FindWithTag("Level") : nullptr;
        cached = level ? level->GetComponent<TaskScheduler>() : nullptr;
    }
    return cached.get();
}

void TaskScheduler::ScheduleTask(Task newTask) {
    std::lock_guard lock(_queueLock);
    if (TaskQueue.size() < MaxTasks) TaskQueue.push_back(std::move(newTask));
}

void TaskScheduler::RunNextTask() {
    std::lock_guard lock(_queueLock);
    if (TaskQueue.empty()) return;
    Task task = std::move(TaskQueue.front());
    TaskQueue.pop_front();
    // Popped before it runs, so a task that queues another adds it behind those waiting. An empty
    // std::function is skipped, since calling one throws.
    if (task) task();
}

std::size_t TaskScheduler::pendingTasks() const {
    std::lock_guard lock(_queueLock);
    return TaskQueue.size();
}

void TaskScheduler::OnDestroy() {
    std::lock_guard lock(_queueLock);
    TaskQueue.clear();
}

}  // namespace zdr
