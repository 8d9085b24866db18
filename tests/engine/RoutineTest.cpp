/*
 * Checks the coroutines and delayed calls that a component starts, with time moved on by hand.
 * Clock builds an active scene with one host component; each of its frames sets the static Time
 * values and then ticks the scene's scheduler. The small Routine functions record their progress
 * in flags and vectors owned by the test, which compares them after a number of frames. The cases
 * cover timing, nesting, frozen game time, cancelling, and a host or routine that ends early.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Adds nothing to Component, so the tests exercise just what each component inherits.
class Host : public Component {};

// Steps frames of `dt` game seconds the way the runtime does.
struct Clock {
    Scene scene{"routines"};
    // Owned by the scene, so it must not be used once the scene has destroyed the component.
    Host* host;
    Clock() {
        // Time is static. It is reset here and in the destructor, or a time scale left by one test
        // would slow or freeze the next.
        Time::Reset();
        host = scene.CreateObject("Host").AddComponent<Host>();
        scene.Activate();
    }
    ~Clock() { Time::Reset(); }
    // The order matters: Time is updated before the tick, so code resumed in this frame sees the
    // new values, and destroyed objects are flushed after it. With a time scale of 0, deltaTime is
    // 0 while the unscaled values still advance by dt.
    void Frame(double dt) {
        ++Time::frameCount;
        Time::unscaledDeltaTime = static_cast<float>(dt);
        Time::deltaTime = static_cast<float>(dt * Time::timeScale);
        Time::time += Time::deltaTime;
        Time::unscaledTime += dt;
        scene.scheduler().Tick(Time::deltaTime, Time::unscaledDeltaTime);
        scene.FlushDestroyed();
    }
    // Frames until `done` holds; returns the frame number (1-based) or -1.
    template <class P> int FramesUntil(double dt, P done, int budget = 1000) {
        // The budget ends the loop when the condition never comes true.
        for (int i = 1; i <= budget; ++i) {
            Frame(dt);
            if (done()) return i;
        }
        return -1;
    }
};

// A reference parameter stays a reference inside the suspended coroutine, so the flag must live
// until the last resume. The same goes for the vectors passed to the routines below.
Routine WaitThenSet(double s, bool& flag) {
    co_await WaitSeconds{s};
    flag = true;
}

Routine Steps(std::vector<int>& out) {
    out.push_back(1);
    co_await NextFrame{};
    out.push_back(2);
    co_await NextFrame{};
    out.push_back(3);
}

Routine Child(std::vector<std::string>& out) {
    out.push_back("child-begin");
    co_await WaitSeconds{0.1};
    out.push_back("child-end");
}

Routine Parent(std::vector<std::string>& out) {
    out.push_back("parent-begin");
    // Starts the child at once and continues only when the child has ended, not when it first
    // waits.
    co_await Child(out);
    out.push_back("parent-after-child");
}

Routine Immediate(std::vector<std::string>& out) {
    out.push_back("immediate");
    // Makes this function a coroutine although it never waits, so it finishes within its first
    // step.
    co_return;
}

Routine ParentOfImmediate(std::vector<std::string>& out) {
    co_await Immediate(out);
    out.push_back("parent-continues");
}

Routine Throws() {
    // Waits a frame first, so the exception is thrown during a scheduler tick and not inside
    // StartCoroutine.
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
}

struct TimingCase {
    const char* name;
    double wait;
    double dt;
    int expectedFrame;  // first frame whose accumulated time reaches the wait
};

// Test lists show the case's name, not its bytes (which change every run).
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class WaitTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(WaitTiming, ResumesOnFirstFrameReachingTheWait) {
    const TimingCase& c = GetParam();
    Clock clock;
    bool routineDone = false, invokeDone = false;
    clock.host->StartCoroutine(WaitThenSet(c.wait, routineDone));
    // The same wait as a delayed call: both mechanisms must agree on the frame.
    clock.host->Invoke("mark", c.wait, [&] { invokeDone = true; });
    int routineFrame = -1, invokeFrame = -1;
    // Ends when both have fired. After 200 frames it gives up and leaves -1 for whatever did not.
    for (int i = 1; i <= 200 && (routineFrame < 0 || invokeFrame < 0); ++i) {
        clock.Frame(c.dt);
        if (routineDone && routineFrame < 0) routineFrame = i;
        if (invokeDone && invokeFrame < 0) invokeFrame = i;
    }
    EXPECT_EQ(routineFrame, c.expectedFrame) << c.name;
    EXPECT_EQ(invokeFrame, c.expectedFrame) << c.name;
}

// Sixty float steps of 1/60 need not add up to exactly 1.0, yet the wait has to end on frame 60
// and not 61. For 0.3 in steps of 0.25, frame 1 reaches 0.25 and is short, and frame 2 reaches
// 0.5, so 2 is expected.
INSTANTIATE_TEST_SUITE_P(Cases, WaitTiming,
                         ::testing::Values(TimingCase{"one second at 60 fps", 1.0, 1.0 / 60, 60},
                                           TimingCase{"exact multiple", 0.5, 0.25, 2},
                                           TimingCase{"between frames rounds up", 0.3, 0.25, 2},
                                           TimingCase{"zero waits one frame", 0.0, 0.1, 1}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "exact multiple" becomes "exact_multiple".
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(Routines, FirstStepRunsAtOnceThenOneStepPerFrame) {
    Clock clock;
    std::vector<int> out;
    clock.host->StartCoroutine(Steps(out));
    // No frame has passed: StartCoroutine itself runs the body up to its first wait.
    EXPECT_EQ(out, (std::vector<int>{1}));
    clock.Frame(0.016);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    clock.Frame(0.016);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(clock.scene.scheduler().runningRoutines(), 0u);
}

TEST(Routines, NestedRoutineRunsInsideItsParent) {
    Clock clock;
    std::vector<std::string> out;
    clock.host->StartCoroutine(Parent(out));
    EXPECT_EQ(out, (std::vector<std::string>{"parent-begin", "child-begin"}));
    clock.FramesUntil(0.05, [&] { return out.size() == 4; });
    EXPECT_EQ(out, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-after-child"}));

    out.clear();
    clock.host->StartCoroutine(ParentOfImmediate(out));
    // Again without a frame: awaiting a routine that ends at once does not suspend the parent
    // until the next tick.
    EXPECT_EQ(out, (std::vector<std::string>{"immediate", "parent-continues"}));
}

TEST(Routines, TimeScaleZeroFreezesGameTimeButNotRealtime) {
    Clock clock;
    bool scaled = false, invoked = false, real = false;
    clock.host->StartCoroutine(WaitThenSet(0.1, scaled));
    clock.host->Invoke("later", 0.1, [&] { invoked = true; });
    // The flag is a parameter and not a capture because the lambda object dies at the end of this
    // statement, while parameters are kept in the coroutine's own frame.
    clock.host->StartCoroutine([](bool& flag) -> Routine {
        co_await WaitRealtime{0.1};
        flag = true;
    }(real));
    Time::timeScale = 0;
    // 30 frames of 0.02 make 0.6 real seconds, well past the wait of 0.1, while game time stands
    // still.
    for (int i = 0; i < 30; ++i) clock.Frame(0.02);
    EXPECT_FALSE(scaled);
    EXPECT_FALSE(invoked);
    EXPECT_TRUE(real);
    Time::timeScale = 1;
    clock.FramesUntil(0.02, [&] { return scaled && invoked; }, 10);
    EXPECT_TRUE(scaled);
    EXPECT_TRUE(invoked);
}

TEST(Invoke, SeveralPendingCallsOfOneNameAndCancel) {
    Clock clock;
    std::vector<int> calls;
    // Queued first but due last. Both calls named "tick" are kept, and they fire by due time,
    // which gives 1, 2.
    clock.host->Invoke("tick", 0.2, [&] { calls.push_back(2); });
    clock.host->Invoke("tick", 0.1, [&] { calls.push_back(1); });
    clock.host->Invoke("other", 0.1, [&] { calls.push_back(9); });
    EXPECT_TRUE(clock.host->IsInvoking("tick"));
    clock.host->CancelInvoke("other");
    EXPECT_FALSE(clock.host->IsInvoking("other"));
    clock.FramesUntil(0.05, [&] { return calls.size() == 2; }, 20);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // Without a name the question covers all pending calls of the component.
    EXPECT_FALSE(clock.host->IsInvoking());
}

// Spent calls are kept for reuse: what they captured must go when they are
// spent, and a reused one is a new call in every respect.
TEST(Invoke, SpentCallsLetGoOfWhatTheyHeldAndComeBackAsNewCalls) {
    Clock clock;
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    int seen = 0;
    clock.host->Invoke("a call with a long enough name", 0.05, [held, &seen] { seen = *held; });
    // The call holds its own copy of the pointer, and from here on the only one, so the weak
    // pointer expires as soon as the scheduler lets go of it.
    held.reset();
    clock.Frame(0.05);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(watch.expired()) << "a spent call kept its captures";

    clock.host->Invoke("cancelled before it was due", 0.05, [&seen] { seen = -1; });
    clock.host->CancelInvoke("cancelled before it was due");
    // Passes the time at which the cancelled call was due; had it run, seen would be -1.
    clock.Frame(0.05);
    std::vector<std::string> order;
    // Queued against the order of their due times, so a due time left over in a reused entry would
    // show in the result.
    clock.host->Invoke("second", 0.1, [&] { order.push_back("second"); });
    clock.host->Invoke("first", 0.05, [&] { order.push_back("first"); });
    EXPECT_FALSE(clock.host->IsInvoking("cancelled before it was due")) << "a reused entry kept its old name";
    EXPECT_TRUE(clock.host->IsInvoking("second"));
    clock.FramesUntil(0.05, [&] { return order.size() == 2; }, 10);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(seen, 7) << "a cancelled call ran";
}

TEST(Invoke, CallsAndRoutinesDieWithTheirComponent) {
    Clock clock;
    bool invoked = false, resumed = false;
    clock.host->Invoke("x", 0.05, [&] { invoked = true; });
    clock.host->StartCoroutine(WaitThenSet(0.05, resumed));
    clock.scene.Destroy(*clock.host);
    // The component is gone after this, so the rest of the test asks the scheduler and no longer
    // touches the host.
    clock.scene.FlushDestroyed();
    for (int i = 0; i < 10; ++i) clock.Frame(0.05);
    EXPECT_FALSE(invoked);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(clock.scene.scheduler().pendingInvokes(), 0u);
    EXPECT_EQ(clock.scene.scheduler().runningRoutines(), 0u);
}

TEST(Routines, DeactivatingTheObjectStopsItsRoutines) {
    Clock clock;
    bool resumed = false;
    clock.host->StartCoroutine(WaitThenSet(0.05, resumed));
    // The component still exists here, unlike after Destroy, yet its waiting routine must not
    // resume.
    clock.host->gameObject().SetActive(false);
    for (int i = 0; i < 5; ++i) clock.Frame(0.05);
    EXPECT_FALSE(resumed);
}

TEST(Routines, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    Clock clock;
    LogCapture log;
    std::vector<int> out;
    clock.host->StartCoroutine(Throws());
    clock.host->StartCoroutine(Steps(out));
    // In this frame one routine throws and the other reaches 2. The next frame takes it to 3, so
    // the exception did not stop the tick.
    clock.Frame(0.016);
    clock.Frame(0.016);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine broke"));
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
}

TEST(Routines, StopCoroutineFromInsideItself) {
    Clock clock;
    int steps = 0;
    RoutineId id;
    // The id is assigned only after StartCoroutine returns. The routine takes it by reference and
    // first reads it some frames later, when it is set; a copy would keep the value from before
    // the assignment.
    id = clock.host->StartCoroutine([](Host* h, RoutineId& self, int& n) -> Routine {
        for (;;) {
            co_await NextFrame{};
            // The loop has no exit of its own, so only this stop keeps the count at 3 over ten
            // frames.
            if (++n == 3) h->StopCoroutine(self);
        }
    }(clock.host, id, steps));
    for (int i = 0; i < 10; ++i) clock.Frame(0.016);
    EXPECT_EQ(steps, 3);
}

}  // namespace
