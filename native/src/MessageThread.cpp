/*
 * Runs queued jobs one at a time on a single worker thread and brings their answers to the host's
 * callback. A job goes from Post through the queue to Run, and its answers through Deliver either
 * straight to the callback or into a list that Update empties on the caller's thread. One mutex
 * guards queue, list, counter and flags; it is released while jobs and callbacks run, so both may
 * post again. After Stop, new jobs are dropped.
 */
#include "MessageThread.h"

#include <limits>

namespace cfn {

MessageThread::~MessageThread() { Stop(); }

void MessageThread::SetCallback(CoreFrameworkNativeCallback callback, bool fromAnyThread) {
    std::lock_guard lock(mutex_);
    callback_ = callback;
    fromAnyThread_ = fromAnyThread;
}

void MessageThread::SetWaitForAnswers(bool on) {
    std::lock_guard lock(mutex_);
    waitForAnswers_ = on;
}

void MessageThread::Post(Job job, bool answers) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    if (answers) ++awaited_;
    jobs_.emplace_back(std::move(job), answers);
    // The thread starts with the first job; it cannot look at the queue until this lock is
    // released.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

void MessageThread::Post(Answer answer) {
    Post([a = std::move(answer)]() mutable { return std::vector<Answer>{std::move(a)}; });
}

void MessageThread::Run() {
    for (;;) {
        std::pair<Job, bool> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        std::vector<Answer> answers = job.first();
        Deliver(answers);
        if (job.second) {
            std::lock_guard lock(mutex_);
            // Counted down only after Deliver, so when Update wakes, the answers it waited for are
            // already in the list.
            --awaited_;
            answered_.notify_all();
        }
    }
}

void MessageThread::Deliver(std::vector<Answer>& answers) {
    CoreFrameworkNativeCallback callback = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        // Without leave to call from any thread, answers are kept for Update, even if no callback
        // is set yet.
        if (!fromAnyThread_) {
            for (Answer& a : answers) ready_.push_back(std::move(a));
            return;
        }
        callback = callback_;
    }
    if (!callback) return;
    for (const Answer& a : answers) Call(callback, a);
}

void MessageThread::Update() {
    std::vector<Answer> answers;
    CoreFrameworkNativeCallback callback = nullptr;
    {
        std::unique_lock lock(mutex_);
        // Skipped when callbacks come from the worker: an Update called inside one would wait for
        // the very job that is delivering. The test is <= 0 because Stop zeroes the counter while
        // a running job may still count down, to -1.
        if (waitForAnswers_ && !fromAnyThread_) answered_.wait(lock, [this] { return stopping_ || awaited_ <= 0; });
        // Takes the whole list at once; answers arriving during the callbacks wait for the next
        // Update.
        answers.swap(ready_);
        callback = callback_;
    }
    if (!callback) return;
    for (const Answer& a : answers) Call(callback, a);
}

void MessageThread::Call(CoreFrameworkNativeCallback callback, const Answer& a) {
    std::string block;
    // Arguments travel as one block, each ended by a zero byte: "1" and "-1" make 5 bytes with a
    // count of 2.
    for (const std::string& s : a.args) {
        block += s;
        block.push_back('\0');
    }
    constexpr std::size_t kMax = std::numeric_limits<int32_t>::max();
    // Lengths are passed as int32_t, so an answer too large for that is dropped whole.
    if (a.module.size() > kMax || block.size() > kMax || a.data.size() > kMax || a.args.size() > kMax) return;
    callback(a.object, a.method, a.module.data(), static_cast<int32_t>(a.module.size()), block.data(),
             static_cast<int32_t>(block.size()), static_cast<int32_t>(a.args.size()), a.data.data(),
             static_cast<int32_t>(a.data.size()));
}

void MessageThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        ready_.clear();
        awaited_ = 0;
        wake_.notify_all();
        answered_.notify_all();
    }
    // Joined outside the lock, because Run needs the mutex to see the flag. A job already running
    // is finished first, and a second Stop finds nothing to join.
    if (thread_.joinable()) thread_.join();
}

}  // namespace cfn
