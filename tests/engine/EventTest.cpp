/*
 * Checks that an Event copes with handlers that change its subscriptions while it is being raised,
 * and that a subscription tied to a component ends when that component is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

TEST(Event, SubscribersAddedOrRemovedDuringRaiseAreSafe) {
    Event<int> ev;
    std::vector<std::string> calls;
    Event<int>::Id second = 0;
    ev.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // `second` is captured by reference, as its id is only known after this handler is
        // subscribed. Raise 1 removes it before its turn; raise 2 removes it again, which has no
        // effect.
        ev.Unsubscribe(second);                                         // removes a later handler
        ev.Subscribe([&](int w) { calls.push_back("added " + std::to_string(w)); });  // joins next raise
    });
    second = ev.Subscribe([&](int) { calls.push_back("second"); });
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));
}

TEST(Event, HandlerThatUnsubscribesItself) {
    Event<> ev;
    int n = 0;
    Event<>::Id id = 0;
    id = ev.Subscribe([&] {
        ++n;
        ev.Unsubscribe(id);
    });
    ev.Raise();
    ev.Raise();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(ev.empty());
}

TEST(Event, OwnedSubscriptionEndsWithItsOwner) {
    struct Listener : Component {};
    Scene scene("events");
    auto* l = scene.CreateObject("L").AddComponent<Listener>();
    Event<> ev;
    int n = 0;
    ev.Subscribe(*l, [&] { ++n; });
    ev.Raise();
    scene.Destroy(l->gameObject());
    // The destroyed object is gone for certain only once this has run, so the second raise comes
    // after it.
    scene.FlushDestroyed();
    ev.Raise();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(ev.empty());
}

}  // namespace
