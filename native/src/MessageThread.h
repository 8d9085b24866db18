#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CoreFrameworkNative.h"

namespace cfn {

struct Answer {
    int32_t object = 0;
    int32_t method = 0;
    std::string module;
    std::vector<std::string> args;
    std::vector<uint8_t> data;
};

// The library's one worker: requests queue jobs and return at once; the
// answers go to the callback from this thread, or wait for Update() on the
// caller's thread when the host did not ask for callbacks from any thread.
// No lock is held while the callback runs, so it may call back in.
class MessageThread {
public:
    using Job = std::function<std::vector<Answer>()>;

    MessageThread() = default;
    ~MessageThread();
    MessageThread(const MessageThread&) = delete;
    MessageThread& operator=(const MessageThread&) = delete;

    void SetCallback(CoreFrameworkNativeCallback callback, bool fromAnyThread);
    // Update() first waits for every answer asked for so far: a host whose
    // frames take no real time (a headless run) then hears each answer on
    // the same frame every time.
    void SetWaitForAnswers(bool on);
    // `answers`: a job whose answers Update() may wait for; opening a link
    // in another program is not one.
    void Post(Job job, bool answers = true);
    void Post(Answer answer);
    // Hands over the answers kept for the caller's thread.
    void Update();
    // Joins the thread; pending jobs and answers are dropped.
    void Stop();

private:
    void Run();
    void Deliver(std::vector<Answer>& answers);
    static void Call(CoreFrameworkNativeCallback callback, const Answer& a);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable answered_;
    int awaited_ = 0;  // posted jobs with answers not yet ready
    bool waitForAnswers_ = false;
    std::deque<std::pair<Job, bool>> jobs_;
    std::vector<Answer> ready_;
    CoreFrameworkNativeCallback callback_ = nullptr;
    bool fromAnyThread_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace cfn
