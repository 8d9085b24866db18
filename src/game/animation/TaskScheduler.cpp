/*
 * Finds the level's task queue and runs deferred work from it, oldest first, one task per
 * RunNextTask call. Every access to the queue takes the same recursive lock, and the lock stays
 * held while a task runs, so other threads wait until that task returns.
 */
#include "game/animation/TaskScheduler.h"

#include "engine/core/ClassState.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/SceneManager.h"

namespace zdr {
namespace {

// The level's queue once found; when there is none (most scenes have none),
// the miss holds until something in play changes, so asking costs no walk of
// the scene.
struct Lookup {
    engine::Ref<TaskScheduler> found;
    const engine::Scene* missedIn = nullptr;
    std::uint64_t missedAt = 0;
    bool missed = false;
};

Lookup& Cached() {
    static Lookup cached;
    // The static initialiser registers the reset once, on the first call. After a reset, missed is
    // false again, so the next Current searches.
    static const bool registered = (engine::ClassState::Register([] { cached = Lookup{}; }), true);
    (void)registered;
    return cached;
}

}  // namespace

TaskScheduler* TaskScheduler::Current() {
    Lookup& cached = Cached();
    if (TaskScheduler* found = cached.found.get()) return found;
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::uint64_t changes = engine::detail::SceneChangeCount();
    // A miss counts only for the same scene at the same change count.
    if (cached.missed && cached.missedIn == scene && cached.missedAt == changes) return nullptr;
    engine::GameObject* level = scene ? scene->FindWithTag("Level") : nullptr;
    cached.found = level ? level->GetComponent<TaskScheduler>() : nullptr;
    cached.missed = !cached.found;
    cached.missedIn = scene;
    cached.missedAt = changes;
    return cached.found.get();
}

void TaskScheduler::ScheduleTask(Task newTask) {
    std::lock_guard lock(_queueLock);
    if (TaskQueue.size() < MaxTasks) TaskQueue.push_back(std::move(newTask));
}

void TaskScheduler::RunNextTask() {
    std::lock_guard lock(_queueLock);
    if (TaskQueue.empty()) return;
    // The task leaves the queue before it runs, so it may queue a successor even when the queue
    // was full: 1000 waiting, 999 after the pop.
    Task task = std::move(TaskQueue.front());
    TaskQueue.pop_front();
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
