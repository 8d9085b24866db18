/*
 * Drives a Scene by hand and checks which component hooks run, in what order, by comparing a
 * journal of "label.Hook" strings with the expected one. The fixture owns journal and scene: Add
 * points a recorder at the journal, Frame runs the phases of one frame, and Take hands over what
 * was written and leaves the journal empty for the next step. Activation has to come before the
 * first frame, because it is what wakes and enables the components. Later tests use the same
 * fixture for deferred destruction, handles, lookups, world positions and the per-type table of
 * filled-in hooks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/Gui.h"
#include "TestComponents.h"

using namespace engine;
using enginetest::EarlyRecorder;
using enginetest::Recorder;

// Notes the Repaint event alone, so calls for other event types leave no entries in the journal.
void Recorder::OnGUI() {
    if (GuiEvent::current().type == EventType::Repaint) Note("OnGUI");
}

namespace {

struct Fixture {
    // Declared before the scene and therefore destroyed after it: recorders hold a bare pointer to
    // the journal, and hooks that run while the scene is torn down may still write to it.
    std::vector<std::string> journal;
    Scene scene{"test"};

    template <class T = Recorder>
    T* Add(GameObject& go, const std::string& label) {
        T* r = go.AddComponent<T>();
        r->journal = &journal;
        r->label = label;
        return r;
    }
    // One frame's phases without a backend.
    void Frame() {
        // Starts run first so that a component's Start precedes its first Update; the flush comes
        // last so that objects destroyed during the frame stay valid until its end.
        scene.RunStarts();
        scene.Update();
        scene.LateUpdate();
        scene.FlushDestroyed();
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, AllWakesBeforeEnablesBeforeStartsThenSteps) {
    Fixture f;
    auto& a = f.scene.CreateObject("A");
    auto& b = f.scene.CreateObject("B", &a);
    f.Add(a, "a");
    f.Add(b, "b");
    f.scene.Activate();
    // Each phase runs over the whole scene before the next begins, so b.Awake comes ahead of
    // a.OnEnable. An OnEnable can thus rely on the other components being awake.
    EXPECT_EQ(f.Take(), (Journal{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
    f.Frame();
    EXPECT_EQ(f.Take(), (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    f.Frame();
    EXPECT_EQ(f.Take(), (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, ExecutionOrderComesBeforeSceneOrder) {
    // The order is registered before the component is added and the scene activated. EarlyRecorder
    // sits on the object created second, so scene order alone would give the opposite journal.
    TypeRegistry::Register<EarlyRecorder>("EarlyRecorder", -10);
    Fixture f;
    auto& a = f.scene.CreateObject("A");
    auto& b = f.scene.CreateObject("B");
    f.Add(a, "late");
    f.Add<EarlyRecorder>(b, "early");
    f.scene.Activate();
    f.Frame();
    // Execution order sorts inside each phase; it does not run all hooks of one component before
    // those of the next.
    EXPECT_EQ(f.Take(), (Journal{"early.Awake", "late.Awake", "early.OnEnable", "late.OnEnable", "early.Start",
                                 "late.Start", "early.Update", "late.Update", "early.LateUpdate", "late.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    Fixture f;
    auto& parent = f.scene.CreateObject("P");
    auto& child = f.scene.CreateObject("C", &parent);
    f.Add(child, "c");
    // Only the parent is switched off. The child's own flag stays as it was, yet it counts as
    // inactive through its parent.
    parent.SetActive(false);
    f.scene.Activate();
    f.Frame();
    EXPECT_TRUE(f.Take().empty());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.SetActive(true);
    // Awake and OnEnable run inside SetActive, before any frame phase; Start still waits for the
    // next RunStarts.
    EXPECT_EQ(f.Take(), (Journal{"c.Awake", "c.OnEnable"}));
    f.Frame();
    EXPECT_EQ(f.Take(), (Journal{"c.Start", "c.Update", "c.LateUpdate"}));

    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(f.Take(), (Journal{"c.OnDisable", "c.OnEnable"}));  // woken once only
}

TEST(Lifecycle, DisabledComponentGetsNoStepsButIsAwake) {
    Fixture f;
    auto& a = f.scene.CreateObject("A");
    Recorder* r = f.Add(a, "a");
    // Unlike an inactive object, a disabled component does get its Awake at activation; OnEnable,
    // Start and the steps are held back until it is enabled.
    r->SetEnabled(false);
    f.scene.Activate();
    f.Frame();
    EXPECT_EQ(f.Take(), (Journal{"a.Awake"}));
    r->SetEnabled(true);
    f.Frame();
    EXPECT_EQ(f.Take(), (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringPlayWakesAtOnceAndStartsNextFrame) {
    Fixture f;
    auto& a = f.scene.CreateObject("A");
    f.scene.Activate();
    f.Frame();
    f.Add(a, "late");
    // Fields are set after AddComponent returns, so its Awake wrote nowhere;
    // what matters is that Start comes before the first Update.
    f.Frame();
    EXPECT_EQ(f.Take(), (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredAndHandlesReadNoneAfterwards) {
    Fixture f;
    auto& a = f.scene.CreateObject("A");
    auto& b = f.scene.CreateObject("B", &a);
    Recorder* rb = f.Add(b, "b");
    f.scene.Activate();
    f.Frame();
    f.Take();
    Ref<GameObject> refA(a);
    Ref<Recorder> refB(rb);
    // Destroying the parent takes the child along, which is why the handle to b's recorder reads
    // none as well after the flush.
    f.scene.Destroy(a);
    EXPECT_TRUE(refA);  // still there until the end of the frame
    f.scene.Update();
    f.scene.FlushDestroyed();
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    EXPECT_EQ(refB.get(), nullptr);
    // The doomed component still gets this frame's Update. OnDisable and OnDestroy come with the
    // flush, in that order.
    EXPECT_EQ(f.Take(), (Journal{"b.Update", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(f.scene.rootCount(), 0u);
}

TEST(Lifecycle, RefComparesByLiveIdentityAndCasts) {
    Fixture f;
    auto& a = f.scene.CreateObject("A");
    Recorder* r = f.Add(a, "a");
    Ref<Component> asBase(r);
    Ref<Recorder> back = asBase.As<Recorder>();
    EXPECT_EQ(back.get(), r);
    // The cast checks the actual type: the object is a plain Recorder, so asking for EarlyRecorder
    // gives an empty handle.
    EXPECT_FALSE(asBase.As<EarlyRecorder>());
    EXPECT_TRUE(Ref<Recorder>(r) == back);
    EXPECT_FALSE(Ref<Recorder>() == back);
}

class Thrower : public Component {
public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the number shows how often the hook was entered although it
        // never returns normally.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST(Lifecycle, ExceptionInHookIsLoggedWithObjectAndFrameGoesOn) {
    Fixture f;
    // Created before Other, so the throw happens ahead of other's Update and would cut it off if
    // the exception left the loop.
    auto& a = f.scene.CreateObject("Thing");
    auto* t = a.AddComponent<Thrower>();
    f.Add(f.scene.CreateObject("Other"), "other");
    f.scene.Activate();
    LogCapture log;
    f.Frame();
    f.Frame();
    // Two updates in two frames: a component that throws is not switched off.
    EXPECT_EQ(t->updates, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update on 'Thing' threw: boom"));
    Journal j = f.Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "other.Update"), 2);
}

TEST(Lifecycle, FindByPathTagAndType) {
    Fixture f;
    auto& a = f.scene.CreateObject("Zone01");
    auto& d = f.scene.CreateObject("Door", &a);
    d.SetTag("Door");
    auto& hidden = f.scene.CreateObject("Hidden", &a);
    hidden.SetTag("Door");
    // Carries the right tag but is inactive, so the tag search below has to leave it out.
    hidden.SetActive(false);
    f.Add(d, "d");
    EXPECT_EQ(f.scene.Find("Zone01/Door"), &d);
    EXPECT_EQ(f.scene.Find("Zone01/Nope"), nullptr);
    EXPECT_EQ(d.path(), "Zone01/Door");
    EXPECT_EQ(f.scene.FindGameObjectsWithTag("Door"), (std::vector<GameObject*>{&d}));
    EXPECT_EQ(f.scene.FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), d.GetComponent<Recorder>());
    EXPECT_EQ(d.GetComponentInParent<Recorder>(), d.GetComponent<Recorder>());
}

TEST(Lifecycle, WorldPositionFollowsParents) {
    Fixture f;
    auto& a = f.scene.CreateObject("A");
    auto& b = f.scene.CreateObject("B", &a);
    a.SetLocalPosition({1, 2, 0});
    b.SetLocalPosition({0.5f, -1, 0});
    EXPECT_EQ(b.position(), (Vector3{1.5f, 1, 0}));
    b.SetPosition({0, 0, 0});
    // The world position is turned back into a local one: 0 - 1 = -1 and 0 - 2 = -2.
    EXPECT_EQ(b.localPosition(), (Vector3{-1, -2, 0}));
    // Without a second argument the world position is kept, so B stays at the origin instead of
    // jumping to its old local offset.
    b.SetParent(nullptr);
    EXPECT_EQ(b.position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(f.scene.rootCount(), 2u);
}

TEST(Lifecycle, WorldPositionsFollowEveryMoveAbove) {
    Fixture f;
    auto& a = f.scene.CreateObject("A");
    auto& b = f.scene.CreateObject("B", &a);
    auto& c = f.scene.CreateObject("C", &b);
    c.SetLocalPosition({1, 0, 0});
    // Positions are read between the moves on purpose: a value remembered from an earlier read
    // would show up as stale in the next check.
    EXPECT_EQ(c.position(), (Vector3{1, 0, 0}));
    a.SetLocalPosition({0, 2, 0});
    EXPECT_EQ(c.position(), (Vector3{1, 2, 0}));
    // B's local offset becomes (5, 3, 0), since A stands at (0, 2, 0); C adds its own 1 in x,
    // giving (6, 5, 0).
    b.SetPosition({5, 5, 0});
    EXPECT_EQ(c.position(), (Vector3{6, 5, 0}));
    auto& d = f.scene.CreateObject("D");
    d.SetLocalPosition({-10, 0, 0});
    b.SetParent(&d, false);  // keeps its local offset under the new parent
    // D's -10 plus B's 5 plus C's 1 is -4 in x; y is B's local 3, as A's 2 no longer counts.
    EXPECT_EQ(c.position(), (Vector3{-4, 3, 0}));
    d.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(c.position(), (Vector3{6, 3, 0}));
    // Summed from the object upwards, like every position worked out before.
    auto& e = f.scene.CreateObject("E", &c);
    // These fractions have no exact binary form, so adding them in another order could change the
    // last bit of the sum.
    e.SetLocalPosition({0.1f, 0.2f, 0.3f});
    Vector3 sum = e.localPosition();
    for (const GameObject* g = e.parent(); g; g = g->parent()) sum += g->localPosition();
    EXPECT_EQ(e.position(), sum);
}

// Which per-frame hooks a type fills in, as the scene reads them.
struct NoHooks : Component {};
struct UpdatesOnly : Component {
    void Update() override {}
};
// Its Update comes from the base struct, and an inherited override must count as filled in too.
struct InheritsUpdate : UpdatesOnly {
    void OnGUI() override {}
};
// The override is private here, so finding a hook must not depend on being able to name it from
// outside.
class HidesItsHook : public Component {
    void LateUpdate() override {}
};

TEST(Lifecycle, HooksAreKnownPerTypeAndUnknownOnesCountAsFilled) {
    // Puts the four flags into one vector, in the order fixedUpdate, update, lateUpdate, onGUI, so
    // that one comparison covers them all.
    auto hooks = [](ComponentHooks h) { return std::vector<bool>{h.fixedUpdate, h.update, h.lateUpdate, h.onGUI}; };
    EXPECT_EQ(hooks(HooksOf<NoHooks>()), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(hooks(HooksOf<UpdatesOnly>()), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(hooks(HooksOf<InheritsUpdate>()), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(hooks(HooksOf<HidesItsHook>()), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(hooks(ComponentHooks{}), (std::vector<bool>{true, true, true, true}));  // types never registered
}

}  // namespace
