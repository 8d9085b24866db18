// The rules of the holiday's named objects, each group on its fixture scene
// (tests/fixtures/named): the captain's cabin, the boat picnic and the
// bouquet, the beach, the pier's counted tricks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../support/ContentFixture.h"
#include "NamedScene.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "../support/TestAnimation.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ReferenceCheck.h"
#include "game/animation/ItemAnimationController.h"
#include "game/characters/Kid.h"
#include "game/items/TrickItem.h"
#include "game/level/GameInfo.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionHitPawn.h"
#include "game/routine/RoutineActionMove.h"
#include "game/routine/RoutineActionUse.h"
#include "game/routine/RoutineActionWaitInFear.h"

namespace {

using itemtest::ItemWorld;
using itemtest::Seq;
using zdr::Item;
using zdr::TrickItem;
using S = zdr::AnimationState;
using I = zdr::ItemAnimationState;

// A fixture scene with the characters of the item tests: Grumbold and Zorna
// take the fixture's days, his wait in fear and her hit, when it has them.
class Seaside : public namedtest::NamedScene {
public:
    // The base class is built first, so world exists when w is bound to it. A day, fear or hit
    // that the fixture lacks simply stays null, and the fear and the hit are looked for at two
    // paths, on their own and under the day. Begin is left to the tests, which often add
    // animations or change links before it.
    explicit Seaside(const std::string& name) : NamedScene(name), w(*world) {
        grumbolds = Manager("GrumboldsDay", w.grumbold);
        zornas = Manager("ZornasDay", w.zorna);
        if (grumbolds) w.grumbold->ActionManager = grumbolds;
        if (zornas) w.zorna->ActionManager = zornas;
        w.grumbold->WaitInFearAction = Component<zdr::RoutineActionWaitInFear>("GrumboldsFear");
        if (!w.grumbold->WaitInFearAction) w.grumbold->WaitInFearAction = Component<zdr::RoutineActionWaitInFear>("GrumboldsDay/Fear");
        w.zorna->HitPawnAction = Component<zdr::RoutineActionHitPawn>("ZornasHit");
        if (!w.zorna->HitPawnAction) w.zorna->HitPawnAction = Component<zdr::RoutineActionHitPawn>("ZornasDay/Hit");
        // Only fixtures with a GameInfo object set referee; the tests that count completed tricks
        // rely on it. It gets the world's own characters, since the fixture cannot know them.
        if (auto* game = Component<zdr::GameInfo>("GameInfo")) {
            game->Grumbold = w.grumbold;
            game->Zorna = w.zorna;
            game->Pranko = w.pranko;
            referee = game;
        }
    }

    template <class T = TrickItem>
    T& Get(const std::string& path) {
        T* found = Component<T>(path);
        if (!found) ADD_FAILURE() << "no " << path << " in the fixture";
        return *found;
    }
    // Null covers both a path that leads nowhere and an object without this component. The
    // constructor relies on that to try one path and then the other.
    template <class T>
    T* Component(const std::string& path) {
        engine::GameObject* go = w.scene().Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Animations of Grumbold's that the fixture's items play.
    void GrumboldKnows(std::initializer_list<S> animations) {
        // Call it before Begin, as the tests here do. Each animation is added as a single run of
        // four frames, so it can be recognised by its state and comes to an end.
        for (S a : animations)
            w.grumbold->AnimController->Animations.push_back(testsupport::FourFrameAnimation(a, zdr::AnimationType::Single));
    }
    // The items of a day, in order.
    static std::vector<std::string> Day(const zdr::ActionManager* m) {
        // An action that is null or has no item appears as "-", so the positions in the list still
        // match the action indices. No manager gives an empty list.
        std::vector<std::string> names;
        if (m)
            for (const auto& a : m->Actions) names.push_back(a && a->Item ? a->Item->name() : "-");
        return names;
    }
    // Pranko sets the trick: his use, then the end of his trick animation.
    void PrankoTricks(TrickItem& item) {
        // No frames run here, so the two calls that would follow from his animation are made by
        // hand, in that order. A refused use stops only this helper, not the test that called it.
        ASSERT_TRUE(item.Use(w.pranko));
        item.OnUseAnimationCompleted();
        item.Named().OnTrickAnimationEnds(item);
    }

    // Refers to the world that the base class holds; it is short for *world and owns nothing.
    ItemWorld& w;
    // These stay null when the fixture has no such object.
    zdr::ActionManager* grumbolds = nullptr;
    zdr::ActionManager* zornas = nullptr;
    zdr::GameInfo* referee = nullptr;

private:
    // Sets the owner on the way, so a day found in the fixture is tied to its pawn before Begin; a
    // missing one is passed on as null.
    zdr::ActionManager* Manager(const char* path, zdr::Pawn* owner) {
        auto* m = Component<zdr::ActionManager>(path);
        if (m) m->Owner = owner;
        return m;
    }
};

// Looks played once, as an item's use sequences are.
zdr::ItemAnimationController& Looks(Item& item, std::initializer_list<I> states) {
    // Gives the item a new controller that knows only the listed looks and replaces the one it
    // had. Call it before Begin, as its user does.
    auto* c = item.gameObject().AddComponent<zdr::ItemAnimationController>();
    for (I s : states) c->Animations.push_back(testsupport::TwoFrameLook(s, zdr::AnimationType::Single));
    item.AnimController = c;
    return *c;
}

using Day = std::vector<std::string>;

// A holiday scene in play, headless at fifty frames a second, with the run
// of each character's actions as they change ("walk Wheel", "Wheel") and
// the animations each one shows.
class InPlay : public testsupport::ContentFixture {
protected:
    // Declared before runtime, which is built on it, so that it is also destroyed after it. At
    // fifty frames a second, 3000 frames are one minute of play.
    engine::HeadlessBackend backend{800, 600, 1.0 / 50};
    std::unique_ptr<engine::Runtime> runtime;
    // Both records keep growing over several loads in one test; a test that loads a scene again
    // has to clear them itself.
    std::map<std::string, Day> days;
    std::map<std::string, std::vector<S>> shown;

    void SetUp() override {
        ContentFixture::SetUp();
        engine::Time::Reset();
        // Leaves only the three folders below in the search path, so a scene name resolves to the
        // named fixtures or the content.
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_TEST_FIXTURES "/named"));
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_CONTENT_DIR));
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_GENERATED_DIR));
        runtime = std::make_unique<engine::Runtime>(backend);
    }
    void Load(const std::string& name) {
        engine::SceneLoadReport report;
        auto scene = engine::SceneLoader().LoadByName(name, report);
        // A failed check leaves only Load, not the test, and the runtime then keeps the scene it
        // had.
        ASSERT_TRUE(scene && report.ok()) << (report.errors.empty() ? "" : report.errors.front().Text());
        runtime->SetScene(std::move(scene));
    }
    void TearDown() override {
        // The runtime goes first, while the mounts and the clock its scene was started with are
        // still there.
        runtime.reset();
        engine::Time::Reset();
        ContentFixture::TearDown();
    }
    template <class T>
    T* Find(const std::string& path) {
        engine::GameObject* go = runtime->activeScene()->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // A walk is recognised by the active action being the manager's own MoveAction and still
    // running; the name then comes from the action it leads to. On the way to the bench this gives
    // "walk Bench", on arrival "Bench". An action without an item reads as "none", like no action
    // at all.
    std::string Now(const std::string& who) {
        auto* m = Find<zdr::ActionManager>(who);
        zdr::RoutineAction* a = m ? m->ActiveAction.get() : nullptr;
        const bool walking = a && a == m->MoveAction.get() && a->Active;
        if (walking) a = m->MoveAction->NextAction.get();
        if (!a || !a->Item) return "none";
        return (walking ? "walk " : "") + a->Item->name();
    }
    // Looks at both characters after each frame and notes a value only when it differs from the
    // last one. Ninety frames at the wheel are thus one entry, and a second visit makes a new one
    // because a walk lies between. Anything that starts and ends within one frame goes unnoticed.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime->Frame();
            for (const char* who : {"Grumbold", "Zorna"}) {
                Day& day = days[who];
                const std::string now = Now(who);
                if (day.empty() || day.back() != now) day.push_back(now);
                auto* pawn = Find<zdr::Pawn>(who);
                std::vector<S>& looks = shown[who];
                if (pawn && pawn->AnimController && (looks.empty() || looks.back() != pawn->AnimController->AnimState()))
                    looks.push_back(pawn->AnimController->AnimState());
            }
        }
    }
};

bool Showed(const std::vector<S>& looks, S look) { return std::find(looks.begin(), looks.end(), look) != looks.end(); }

// ---- the captain's cabin -------------------------------------------------

TEST(CaptainsCabin, TheDoorsTrickOpensTheDoorsBehindItAndSendsGrumboldToItsStandIn) {
    struct Case {
        const char* what;
        bool undone;     // already set: this use undoes it
        bool standIn;    // the door names where Grumbold goes instead
        bool opened;
        Day day;
        bool warned;
    };
    const Case cases[] = {
        {"tricked", false, true, true, {"Hatchway", "CaptainControls", "ChartTable", "CaptainControls"}, false},
        {"undone", true, true, false, {"CaptainDoor", "CaptainControls", "ChartTable", "CaptainControls"}, false},
        {"tricked, no stand-in", false, false, true,
         {"CaptainDoor", "CaptainControls", "ChartTable", "CaptainControls"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seaside s("CaptainsCabin");
        auto& door = s.Get("CaptainDoor");
        s.w.Begin();
        if (!c.standIn) door.ExtraItem = nullptr;
        // An undo needs both the permission and a trick that is already set, so the one column of
        // the table drives both.
        door.CanUndoTrick = door.Tricked = c.undone;
        // Started after the setup, so only what the trick itself logs is counted.
        engine::LogCapture logged;
        s.PrankoTricks(door);
        EXPECT_EQ(door.GetCollider()->enabled(), !c.opened);
        EXPECT_EQ(s.Get<Item>("InnerDoor").gameObject().activeSelf(), c.opened);
        EXPECT_EQ(s.Get<Item>("OuterDoor").gameObject().activeSelf(), c.opened);
        EXPECT_EQ(Seaside::Day(s.grumbolds), c.day);
        EXPECT_EQ(logged.Contains(engine::LogLevel::Warning, "CaptainDoor"), c.warned);
    }
}

TEST(CaptainsCabin, TheControlsTrickBringsTheSpareWheelAfterItsDelayAndGrumboldSteersWithIt) {
    struct Case {
        const char* what;
        // Zero or less brings the wheel within the trick itself; 1.5 leaves it inactive until
        // frames have run.
        float delay;
        bool linked;
    };
    const Case cases[] = {{"after its delay", 1.5f, true}, {"at once", 0, true}, {"after its delay, nothing linked", 1.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seaside s("CaptainsCabin");
        auto& controls = s.Get("CaptainControls");
        auto& wheel = s.Get<Item>("SpareWheel");
        auto& bell = s.Get("Bell");
        s.w.Begin();
        // Set after Begin, so the trick has to read the delay when it is set off.
        controls.DelayActivateItemAfterUsingObject = c.delay;
        if (!c.linked) controls.LinkedItemTrick = nullptr;
        s.PrankoTricks(controls);
        EXPECT_TRUE(controls.Tricked);
        EXPECT_EQ(Seaside::Day(s.grumbolds), (Day{"CaptainDoor", "SpareWheel", "ChartTable", "SpareWheel"}));
        // Entries 1 and 3 are the two turns at the controls that now lead to the wheel. The door
        // at 0 shows that the flag is not spread over the whole day.
        for (int i : {1, 3}) EXPECT_TRUE(s.grumbolds->ActionAt(i)->HideObjectDuringUse) << "his steering shows the wheel";
        EXPECT_FALSE(s.grumbolds->ActionAt(0)->HideObjectDuringUse);
        EXPECT_EQ(wheel.gameObject().activeSelf(), c.delay <= 0);
        EXPECT_TRUE(bell.gameObject().activeSelf()) << "the bell stays until the wheel comes";
        // Long enough for the delay of 1.5 seconds to pass, so the last two checks see the state
        // after the wheel has come.
        s.w.Frame(100);  // two seconds
        EXPECT_TRUE(wheel.gameObject().activeSelf());
        // The bell goes only together with a delayed wheel and only when it is linked. In the row
        // with no delay it stays, although the link is there.
        EXPECT_EQ(bell.gameObject().activeSelf(), c.delay <= 0 || !c.linked);
    }
}

TEST(CaptainsCabin, TheSpareWheelNeverComesOnceTheControlsAreGone) {
    Seaside s("CaptainsCabin");
    auto& controls = s.Get("CaptainControls");
    auto& wheel = s.Get<Item>("SpareWheel");
    s.w.Begin();
    s.PrankoTricks(controls);
    // Done after the trick has started the delay and before any frame has run, so the call is
    // still waiting when its item disappears.
    s.w.scene().Destroy(controls.gameObject());
    s.w.Frame(100);
    EXPECT_FALSE(wheel.gameObject().activeSelf()) << "the delayed call went with its item";
    EXPECT_TRUE(s.Get<Item>("Bell").gameObject().activeSelf());
}

// In play: he walks to the spare wheel the controls' trick brings, and the
// wheel is drawn in his steering, not on its own.
TEST_F(InPlay, GrumboldSteersWithTheSpareWheelTheControlsTrickBrings) {
    Load("CaptainsBridge");
    auto* controls = Find<TrickItem>("Zone01/CaptainControls");
    auto* wheel = Find<Item>("Zone01/SpareWheel");
    ASSERT_TRUE(controls && wheel);
    controls->OnUseAnimationCompleted();  // Pranko's trick on them ends
    bool steering = false;
    for (int frame = 0; frame < 3000; ++frame) {
        Run(1);
        // All three must hold in the same frame: he is at the wheel, the wheel itself is hidden,
        // and he shows the steering animation. Seen in different frames they would not prove that
        // he draws it.
        steering = steering || (Now("Grumbold") == "SpareWheel" && wheel->IsHidden &&
                                Find<zdr::Pawn>("Grumbold")->AnimController->AnimState() == S::FixMid);
    }
    EXPECT_TRUE(steering);
    EXPECT_TRUE(wheel->gameObject().activeSelf());
    const Day his = {"none", "walk ChartTable", "ChartTable", "walk SpareWheel", "SpareWheel", "walk ChartTable",
                     "ChartTable", "walk SpareWheel"};
    ASSERT_GE(days["Grumbold"].size(), his.size());
    // Only the beginning is compared, since his day goes round for as long as the frames last. The
    // chart table comes between the two visits to the wheel, as in the day the controls' trick
    // rewrites.
    EXPECT_EQ(Day(days["Grumbold"].begin(), days["Grumbold"].begin() + static_cast<long>(his.size())), his);
    EXPECT_FALSE(wheel->IsHidden) << "shown again between his turns at it";
}

// ---- the boat picnic and the bouquet -------------------------------------

TEST(BoatPicnic, RepairedWithoutAnimationsThePicnicIsOverForBothAndZornaKeepsWorkingOut) {
    // The repair drops his action 3 and her action 1. In the first row his active index goes from
    // 4 to 3 and hers from 2 to 1, so both still point at the same action as before. In the short
    // rows the index to drop does not exist, and that person's list and index stay as they are
    // while the other's still change.
    struct Case {
        const char* what;
        bool withoutAnimations;
        int grumboldsActions;  // his day cut to this many
        int zornasActions;
        Day grumbold;
        Day zorna;
        int grumboldAt, zornaAt;  // active indices after, from 4 and 2
        const char* error;        // whose routine is left as it is
    };
    const Case cases[] = {
        {"without animations", true, 5, 4, {"Wheel", "Bouquet", "Bench", "Wheel"}, {"Bench", "Shower", "Mirror"}, 3, 1,
         nullptr},
        {"with his animations: nothing changes", false, 5, 4, {"Wheel", "Bouquet", "Bench", "BoatPicnic", "Wheel"},
         {"Bench", "BoatPicnic", "Shower", "Mirror"}, 4, 2, nullptr},
        {"his day too short", true, 3, 4, {"Wheel", "Bouquet", "Bench"}, {"Bench", "Shower", "Mirror"}, 4, 1,
         "Grumbold's routine has no action 3"},
        {"her day too short", true, 5, 1, {"Wheel", "Bouquet", "Bench", "Wheel"}, {"Bench"}, 3, 2,
         "Zorna's routine has no action 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seaside s("BoatPicnic");
        auto& picnic = s.Get("BoatPicnic");
        s.w.zorna->AnimController->Animations.push_back(testsupport::FourFrameAnimation(S::Workout, zdr::AnimationType::Looping));
        s.w.Begin();
        s.grumbolds->Actions.resize(static_cast<std::size_t>(c.grumboldsActions));
        s.zornas->Actions.resize(static_cast<std::size_t>(c.zornasActions));
        // Set after the lists are cut, on purpose without regard to their length: an index of 4
        // over three actions must come back as 4, which shows that a day too short is not touched
        // at all.
        s.grumbolds->ActiveActionIndex = 4;
        s.zornas->ActiveActionIndex = 2;
        picnic.FixWithoutAnimations = c.withoutAnimations;
        zdr::PawnAnimationInstance* workout = s.w.zorna->AnimController->GetAnimation(S::Workout);
        // Switched off first, so finding it on afterwards can only be the work of the repair.
        workout->InfiniteLoop = false;
        // The kept workout lies in animationWorkoutZorna2 before the repair; the check below
        // expects the same instance in animationWorkoutZorna afterwards, and only when the repair
        // runs without animations.
        s.w.zorna->animationWorkoutZorna2 = workout;
        picnic.Tricked = picnic.GotTricked = true;
        engine::LogCapture logged;
        picnic.TryFix();
        EXPECT_EQ(picnic.gameObject().activeSelf(), !c.withoutAnimations);
        EXPECT_EQ(Seaside::Day(s.grumbolds), c.grumbold);
        EXPECT_EQ(Seaside::Day(s.zornas), c.zorna);
        EXPECT_EQ(s.grumbolds->ActiveActionIndex, c.grumboldAt);
        EXPECT_EQ(s.zornas->ActiveActionIndex, c.zornaAt);
        EXPECT_EQ(workout->InfiniteLoop, c.withoutAnimations) << "her kept workout loops for ever";
        EXPECT_EQ(s.w.zorna->animationWorkoutZorna == workout, c.withoutAnimations);
        // The log must name both the routine that lacks the action and the item whose rule wanted
        // it dropped, so the level can be corrected.
        if (c.error) {
            EXPECT_TRUE(logged.Contains(engine::LogLevel::Error, c.error));
            EXPECT_TRUE(logged.Contains(engine::LogLevel::Error, "BoatPicnic"));
        } else {
            EXPECT_FALSE(logged.Contains(engine::LogLevel::Error, "BoatPicnic"));
        }
    }
}

TEST_F(InPlay, OnceHeFellForThePicnicNeitherOfThemVisitsItAgain) {
    Load("PicnicDeck");
    auto* picnic = Find<TrickItem>("Zone01/BoatPicnic");
    ASSERT_TRUE(picnic);
    // Eighty seconds, enough for him to fall for the picnic and go round once more without it.
    Run(4000);
    EXPECT_FALSE(picnic->gameObject().activeSelf()) << "the picnic is over";
    EXPECT_TRUE(picnic->GotTricked);
    EXPECT_EQ(Find<zdr::GameInfo>("GameInfo")->CompletedTricksCount, 1);
    // The picnic appears once, after the rail. On the second round the rail is followed by the
    // wheel, the place that came after the picnic.
    const Day his = {"none",  "walk Wheel", "Wheel", "walk Bench", "Bench", "walk Rail", "Rail", "walk BoatPicnic",
                     "BoatPicnic", "walk Wheel", "Wheel", "walk Bench", "Bench", "walk Rail", "Rail", "walk Wheel"};
    // Her second action was the picnic too, but his fall removes it first, so she goes from the
    // bench straight on to the shower.
    const Day hers = {"none", "walk Bench", "Bench", "walk Shower", "Shower", "walk Bench", "Bench", "walk Shower"};
    ASSERT_GE(days["Grumbold"].size(), his.size());
    ASSERT_GE(days["Zorna"].size(), hers.size());
    EXPECT_EQ(Day(days["Grumbold"].begin(), days["Grumbold"].begin() + static_cast<long>(his.size())), his);
    EXPECT_EQ(Day(days["Zorna"].begin(), days["Zorna"].begin() + static_cast<long>(hers.size())), hers)
        << "her day lost the picnic before she came to it";
}

TEST(BoatPicnic, WithoutZornaOnlyGrumboldsDayChanges) {
    Seaside s("BoatPicnic");
    auto& picnic = s.Get("BoatPicnic");
    s.w.Begin();
    // Taken from the world's referee only after Begin, so the scene has started normally and she
    // is missing just for the repair.
    s.w.referee->zorna = nullptr;
    picnic.Tricked = true;
    engine::LogCapture logged;
    picnic.Fix();
    EXPECT_EQ(Seaside::Day(s.grumbolds), (Day{"Wheel", "Bouquet", "Bench", "Wheel"}));
    // Her four actions are untouched and no error is logged: a missing Zorna is a normal case,
    // unlike a day that is too short.
    EXPECT_EQ(Seaside::Day(s.zornas).size(), 4u);
    EXPECT_FALSE(logged.Contains(engine::LogLevel::Error, "BoatPicnic"));
}

// The rule takes two actions from index 1 on. From Bench, BoatPicnic, Shower, Mirror that leaves
// Bench and Mirror. A day of two actions has an index 1 but no index 2, so nothing is taken at all
// and an error names the bouquet: it is both visits or none.
TEST(Bouquet, FallingForItSparesZornaTwoVisitsOnlyWhenHerDayHasThem) {
    struct Case {
        const char* what;
        bool tricked;
        int zornasActions;
        Day zorna;
        int zornaAt;  // from 3
        bool error;
    };
    const Case cases[] = {
        {"tricked", true, 4, {"Bench", "Mirror"}, 2, false},
        {"plain", false, 4, {"Bench", "BoatPicnic", "Shower", "Mirror"}, 3, false},
        {"tricked, her day holds one visit after the first", true, 2, {"Bench", "BoatPicnic"}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seaside s("BoatPicnic");
        auto& bouquet = s.Get("Bouquet");
        s.w.Begin();
        s.zornas->Actions.resize(static_cast<std::size_t>(c.zornasActions));
        s.zornas->ActiveActionIndex = 3;
        bouquet.Tricked = c.tricked;
        engine::LogCapture logged;
        // Grumbold uses it, not Zorna; his fall is what changes her day.
        bouquet.Use(s.w.grumbold);
        EXPECT_EQ(bouquet.GotTricked, c.tricked);
        EXPECT_EQ(Seaside::Day(s.zornas), c.zorna);
        EXPECT_EQ(s.zornas->ActiveActionIndex, c.zornaAt);
        EXPECT_EQ(logged.Contains(engine::LogLevel::Error, "Bouquet"), c.error);
    }
}

// The plain round runs the same repair on a bouquet that was not tricked, and each value must then
// stay as the fixture or the setup gave it. This shows that the changes hang on the trick and not
// on Fix as such.
TEST(Bouquet, ItsRepairSendsZornaBackToHerStartAngrierAndSparesGrumboldAVisit) {
    for (bool tricked : {true, false}) {
        SCOPED_TRACE(tricked ? "tricked" : "plain");
        Seaside s("BoatPicnic");
        auto& bouquet = s.Get("Bouquet");
        auto& bench = s.Get<Item>("Bench");
        s.w.zorna->AnimController->Animations.push_back(testsupport::FourFrameAnimation(S::Workout, zdr::AnimationType::Looping));
        s.w.Begin();
        s.w.zorna->AnimController->PlayLoopingAnimation(S::Workout);
        // Turned on here so that the repair has something to end; otherwise her workout would
        // never be seen to change.
        s.w.zorna->AnimController->CurrentAnimation->InfiniteLoop = true;
        // He stands at index 2, behind the bouquet at index 1. Removing it moves the later actions
        // down by one, so his index has to become 1 to stay on the bench.
        s.grumbolds->ActiveActionIndex = 2;
        s.zornas->ActiveActionIndex = 3;
        bouquet.Tricked = tricked;
        bouquet.Fix();
        EXPECT_FALSE(bouquet.Tricked);
        EXPECT_EQ(s.w.zorna->AnimController->CurrentAnimation->InfiniteLoop, !tricked) << "her long workout may end";
        const std::vector<S> look = tricked ? std::vector<S>{S::LookAround, S::BucketLook} : std::vector<S>{S::Search};
        // The new animation is stored on the bench, the item of her first action, and not on the
        // bouquet.
        EXPECT_EQ(*bench.GrumboldUseAnimation, look) << "what he does at her first visit";
        const Day day = tricked ? Day{"Wheel", "Bench", "BoatPicnic", "Wheel"} : Day{"Wheel", "Bouquet", "Bench", "BoatPicnic", "Wheel"};
        EXPECT_EQ(Seaside::Day(s.grumbolds), day);
        EXPECT_EQ(s.grumbolds->ActiveActionIndex, tricked ? 1 : 2);
        // Only the first step of her hit is replaced; the hit itself stays in second place.
        const std::vector<S> hit = tricked ? std::vector<S>{S::ZornaShipShowerAngry, S::HitPawn} : std::vector<S>{S::Angry, S::HitPawn};
        EXPECT_EQ(s.w.zorna->HitPawnAction->HitPawnSequence, hit);
        EXPECT_FLOAT_EQ(s.w.zorna->DelayToiletBehavior211, tricked ? 4.8f : 0.f);
        // Both the active index and the start index go back to 0, so her day begins again at the
        // bench. Without the trick they keep 3 and 2.
        EXPECT_EQ(s.zornas->ActiveActionIndex, tricked ? 0 : 3);
        EXPECT_EQ(s.zornas->ActionStartIndex, tricked ? 0 : 2);
    }
}

TEST(BoatPicnic, TheContentCheckNamesTheItemWhoseFixedVisitsADayLacks) {
    Seaside s("ShortDays");
    std::vector<std::string> told;
    // Keeps only the messages about dropped actions, so other problems the check finds in this
    // small scene do not matter here.
    for (const std::string& p : engine::ReferenceCheck::Run(s.w.scene()))
        if (p.find("\" drop ") != std::string::npos) told.push_back(p);
    // Grumbold's day has an action 1 for the bouquet: only the others are told.
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Scenes/ShortDays.yaml:11: BoatPicnic: TrickItem.name: the rules named \"BoatPicnic\" drop "
                        "Grumbold's routine action 3, but GrumboldsDay has 3 actions",
                        "Scenes/ShortDays.yaml:11: BoatPicnic: TrickItem.name: the rules named \"BoatPicnic\" drop "
                        "Zorna's routine action 1, but ZornasDay has 1 action",
                        "Scenes/ShortDays.yaml:14: Bouquet: TrickItem.name: the rules named \"Bouquet\" drop Zorna's "
                        "routine 2 actions from 1 on, but ZornasDay has 1 action",
                        "Scenes/ShortDays.yaml:17: Hatch: TrickItem.name: the rules named \"Hatch\" drop Grumbold's "
                        "routine action 4, but GrumboldsDay has 3 actions"}));
}

// ---- the beach -----------------------------------------------------------

TEST(Beach, UnderASetShadeTheTowelPlaysWhatItDependsOn) {
    // The towel passes the use on to the lotion only when the shade is set and the chair is not;
    // the lotion's own flag then decides between the plain use and the trick. In the other rows
    // the towel plays its own Search.
    struct Case {
        const char* what;
        bool shade, chair, lotion;
        std::vector<S> plays;
        // What Use returns: true for a plain use, false when he falls for a trick.
        bool result;
        bool lotionFallenFor;
    };
    const Case cases[] = {
        {"shade set, lotion plain: its plain use", true, false, false, {S::SunBath}, true, false},
        {"shade set, lotion set: its trick, fallen for", true, false, true, {S::SunBathLotion}, false, true},
        {"the chair set too: the towel's own use", true, true, false, {S::Search}, true, false},
        {"no shade: the towel's own use", false, false, false, {S::Search}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seaside s("Beach");
        auto& towel = s.Get("Towel");
        auto& lotion = s.Get("Lotion");
        // The lotion's animations must be known to his controller, or the state read below could
        // not show which use was chosen.
        s.GrumboldKnows({S::SunBath, S::SunBathLotion});
        s.w.Begin();
        s.Get("SunShade").Tricked = c.shade;
        s.Get("Shezlong").Tricked = c.chair;
        lotion.Tricked = c.lotion;
        EXPECT_EQ(towel.Use(s.w.grumbold), c.result);
        EXPECT_EQ(s.w.grumbold->AnimController->AnimState(), c.plays.front());
        // He uses the towel, but the lotion is the one marked as fallen for, because the trick is
        // its own.
        EXPECT_EQ(lotion.GotTricked, c.lotionFallenFor);
        EXPECT_EQ(towel.SunShade.get(), &s.Get("SunShade")) << "found by its rule";
    }
}

TEST(Beach, TheContentCheckAsksForTheShadeTheChairAndWhatTheTowelDependsOn) {
    struct Case {
        const char* what;
        // Changes the loaded scene before the check reads it. Begin is not called, so the problems
        // are found without the level being played.
        std::function<void(engine::Scene&)> change;
        const char* problem;  // nullptr: none
    };
    const Case cases[] = {
        {"the beach as it is", [](engine::Scene&) {}, nullptr},
        {"no deck chair", [](engine::Scene& s) { s.Find("Shezlong")->SetName("Lounger"); },
         "Towel: TrickItem.DependsOnWhenShadeTricked: the level has no trick item named \"Shezlong\""},
        {"no shade", [](engine::Scene& s) { s.Find("SunShade")->SetName("Parasol"); },
         "Towel: TrickItem.DependsOnWhenShadeTricked: the level has no trick item named \"SunShade\""},
        {"the towel depends on nothing",
         [](engine::Scene& s) { s.Find("Towel")->GetComponent<TrickItem>()->DependsOn = nullptr; },
         "Towel: TrickItem.DependsOn: the item follows the sun shade but depends on nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seaside s("Beach");
        c.change(s.w.scene());
        std::vector<std::string> shade;
        for (const std::string& p : engine::ReferenceCheck::Run(s.w.scene()))
            if (p.find("Towel") != std::string::npos) shade.push_back(p);
        if (!c.problem) {
            EXPECT_EQ(shade, std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(shade.size(), 1u);
        EXPECT_NE(shade[0].find(c.problem), std::string::npos) << shade[0];
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the message begins with the file name.
        EXPECT_EQ(shade[0].rfind("Scenes/Beach.yaml:", 0), 0u) << "with the file and line";
    }
}

// The fixture's own values are FearLeft and a hit of Angry, Laugh, which the last row shows
// unchanged. A rule replaces the fear and only the first step of the hit: the shell gives HitPawn,
// Laugh. The shell needs Zorna in the level, and the pool board changes the fear alone, when its
// ladder is set.
TEST(Beach, WhatGrumboldFearsAndHowZornaHitsFollowTheItemHeUses) {
    struct Case {
        const char* item;
        const char* what;
        std::function<void(Seaside&)> before;
        S fear;
        std::vector<S> hit;
    };
    const Case cases[] = {
        {"Shell", "with Zorna", [](Seaside&) {}, S::WaitInFear, {S::HitPawn, S::Laugh}},
        {"Shell", "without Zorna", [](Seaside& s) { s.w.referee->zorna = nullptr; }, S::FearLeft, {S::Angry, S::Laugh}},
        {"PoolBoard", "its ladder set", [](Seaside& s) { s.Get("PoolLadder").Tricked = true; }, S::WaitInFear,
         {S::Angry, S::Laugh}},
        {"PoolBoard", "its ladder plain", [](Seaside&) {}, S::FearLeft, {S::Angry, S::Laugh}},
        {"SandCastle", "", [](Seaside&) {}, S::SandCastleFallOneFrame, {S::SandCastleLiftZorna, S::Laugh}},
        {"SandSculpture", "another item", [](Seaside&) {}, S::FearLeft, {S::Angry, S::Laugh}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.what);
        Seaside s("Beach");
        s.w.Begin();
        // Runs after Begin, so the rules must look at Zorna and the ladder at the time of the use.
        c.before(s);
        s.Get(c.item).Use(s.w.grumbold);
        EXPECT_EQ(s.w.grumbold->WaitInFearAction->FearAnimation, c.fear);
        EXPECT_EQ(s.Get<zdr::RoutineActionHitPawn>("ZornasHit").HitPawnSequence, c.hit);
    }
}

TEST(Beach, AHitWithNoSequenceIsLeftAloneAndSaidOnce) {
    Seaside s("Beach");
    s.w.Begin();
    // With no first step there is nothing to replace. The list must stay empty and not gain a
    // step, while the fear is still set as usual.
    s.w.zorna->HitPawnAction->HitPawnSequence.clear();
    engine::LogCapture logged;
    auto& shell = s.Get("Shell");
    shell.Use(s.w.grumbold);
    // The second use meets the same empty list, so a message on each use would bring the count
    // below to 2.
    shell.Use(s.w.grumbold);
    EXPECT_TRUE(s.w.zorna->HitPawnAction->HitPawnSequence.empty());
    int said = 0;
    for (const engine::LogRecord& r : logged.records())
        if (r.text.find("Shell: Zorna has no hit sequence") != std::string::npos) ++said;
    EXPECT_EQ(said, 1);
    EXPECT_EQ(s.w.grumbold->WaitInFearAction->FearAnimation, S::WaitInFear);
}

// Only the castle set without the moat moves him, by 0.7, -0.9 and 0.4 for the three exits. With
// both set the sideways steps are zero again, as in a plain use.
TEST(Beach, GrumboldStepsOutOfTheSandCastleWhereItsTrickLeavesHim) {
    struct Case {
        const char* what;
        bool castle, moat;
        float prime, use, useItem;
    };
    const Case cases[] = {
        {"plain", false, false, 0, 0, 0},
        {"the castle set", true, false, 0.7f, -0.9f, 0.4f},
        {"both set", true, true, 0, 0, 0},
        {"only the moat set: a plain use", false, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seaside s("Beach");
        auto& castle = s.Get("SandCastle");
        s.w.Begin();
        castle.Tricked = c.castle;
        s.Get("Moat").Tricked = c.moat;
        castle.Use(s.w.grumbold);
        EXPECT_FLOAT_EQ(castle.GrumboldPrimeExitDelta.x, c.prime);
        EXPECT_FLOAT_EQ(castle.GrumboldUseExitDelta.x, c.use);
        EXPECT_FLOAT_EQ(castle.GrumboldUseItemExitDelta.x, c.useItem);
        // The fixture gives this exit a height of 0.1; it must survive in each row, so the rule
        // may write x but not replace the whole vector.
        EXPECT_FLOAT_EQ(castle.GrumboldUseExitDelta.y, 0.1f) << "only the sideways step changes";
    }
}

// The shell is the counterpart with the same setup: there she starts her animation as soon as he
// uses it. The castle only leaves the mark UseZornaTrickedAnimation, which both items must set.
TEST(Beach, ZornaIsNotPlayedAtOnceByTheSandCastlesTrick) {
    for (const char* name : {"SandCastle", "Shell"}) {
        SCOPED_TRACE(name);
        Seaside s("Beach");
        auto& item = s.Get(name);
        // Without this animation in her controller the shell's row could not show that she is
        // played.
        s.w.zorna->AnimController->Animations.push_back(testsupport::FourFrameAnimation(S::ZornaShipShowerAngry, zdr::AnimationType::Single));
        s.w.Begin();
        item.PawnToAffectWhenTricked = s.w.zorna;
        item.ZornaUseTrickedAnimation = Seq({S::ZornaShipShowerAngry});
        item.Tricked = true;
        item.Use(s.w.grumbold);
        EXPECT_TRUE(item.UseZornaTrickedAnimation);
        EXPECT_EQ(s.w.zorna->AnimController->AnimState() == S::ZornaShipShowerAngry, std::string(name) != "SandCastle");
    }
}

// He falls for the set shell; Zorna comes to hit him while he waits in fear.
// The shell makes her hit start with the hit itself and his fear the plain
// wait; a pebble in its place leaves both as the level gave them.
TEST_F(InPlay, AtTheShellZornaHitsAtOnceWhileHeWaitsInFear) {
    for (const char* name : {"Shell", "Pebble"}) {
        SCOPED_TRACE(name);
        // The fixture object is the same for both names, so the first run's records would
        // otherwise count for the second.
        days.clear();
        shown.clear();
        Load("ShellBeach");
        // Renamed before the first frame, so the rules of the name are gone from the start while
        // trick, position and animations stay the same. Any difference between the two runs comes
        // from the name.
        Find<Item>("Zone01/Shell")->gameObject().SetName(name);
        Run(3000);
        const bool shell = std::string(name) == "Shell";
        // The count is 1 in both runs, which shows that he fell for the trick under either name
        // and that loading the scene started a new count.
        EXPECT_EQ(Find<zdr::GameInfo>("GameInfo")->CompletedTricksCount, 1);
        EXPECT_TRUE(Showed(shown["Grumbold"], S::SitFall)) << "he fell for it";
        // Each pair of checks is a mirror image: the rule's animation appears and the level's own
        // does not, or the other way round. Seeing both in one run would mean that the replaced
        // step still played.
        EXPECT_EQ(Showed(shown["Grumbold"], S::WaitInFear), shell);
        EXPECT_EQ(Showed(shown["Grumbold"], S::Stand_Up), !shell);
        EXPECT_EQ(Showed(shown["Zorna"], S::HitPawn), shell);
        EXPECT_EQ(Showed(shown["Zorna"], S::Angry), !shell);
        EXPECT_TRUE(Showed(shown["Zorna"], S::Laugh)) << "her hit played to its end";
    }
}

// The kid has three sequences, and the castle and moat choose between them: plain use, castle set,
// both set. The moat alone counts as a plain use, because it matters only through the castle's
// trick.
TEST(Beach, TheKidPlaysAlongWithGrumboldAtTheSandCastle) {
    struct Case {
        const char* what;
        bool castle, moat, kid;
        S plays;  // the kid's animation after his use
    };
    const Case cases[] = {
        {"plain", false, false, true, S::KidPlaySand},
        {"the castle set", true, false, true, S::KidWeep},
        {"the castle and the moat set", true, true, true, S::KidLaugh},
        {"only the moat set", false, true, true, S::KidPlaySand},
        {"no kid", true, true, false, S::Stand_Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seaside s("Beach");
        auto& castle = s.Get("SandCastle");
        auto* kid = s.w.AddCharacter<zdr::Kid>("Kid", {6, 0, 0});
        for (S a : {S::KidPlaySand, S::KidWeep, S::KidLaugh})
            kid->AnimController->Animations.push_back(testsupport::FourFrameAnimation(a, zdr::AnimationType::Single));
        kid->UseNormalSequence = Seq({S::KidPlaySand});
        kid->UseTrickedSequence = Seq({S::KidWeep});
        kid->UseLinkedTrickSequence = Seq({S::KidLaugh});
        // In the last row the kid stands in the scene but Grumbold does not know him, so he keeps
        // his first pose even with both tricks set.
        if (c.kid) s.w.grumbold->kid = kid;
        s.w.Begin();
        castle.Tricked = c.castle;
        s.Get("Moat").Tricked = c.moat;
        castle.Use(s.w.grumbold);
        EXPECT_EQ(kid->AnimController->AnimState(), c.plays);
    }
}

TEST(Beach, TheKidsBucketPlaysAlongWithTheSculpture) {
    for (bool tricked : {false, true}) {
        Seaside s("Beach");
        auto& sculpture = s.Get("SandSculpture");
        auto& bucket = s.Get("KidsBucket");
        // The bucket gets both looks before the use, so the one it shows afterwards tells which
        // way the sculpture was used; the bucket itself is not tricked in either round.
        zdr::ItemAnimationController& looks = Looks(bucket, {I::N2TrickItemUseNormal, I::N2TrickItemUseTricked});
        sculpture.GrumboldUseTrickedAnimation = Seq({S::AngryHard});
        s.w.Begin();
        sculpture.Tricked = tricked;
        sculpture.Use(s.w.grumbold);
        EXPECT_EQ(looks.AnimState(), tricked ? I::N2TrickItemUseTricked : I::N2TrickItemUseNormal) << tricked;
    }
}

// ---- the pier: tricks that count once more -------------------------------

TEST(Pier, TheLaunchPadsLinkedTrickCountsOnceMoreButNeverAgain) {
    // Two tricks set together count 2, and the pad's rule adds 1, which makes 3. The use and its
    // end are called by hand, since the count is read only after OnTrickDone.
    Seaside s("LaunchPad");
    auto& pad = s.Get("LaunchPad");
    auto& harpoon = s.Get("Harpoon");
    s.w.Begin();
    pad.Tricked = harpoon.Tricked = true;
    EXPECT_FALSE(pad.Use(s.w.grumbold));
    pad.OnTrickDone(s.w.grumbold);
    EXPECT_EQ(s.referee->CompletedTricksCount, 3) << "two linked tricks and one more";
    // Repaired and set again: the same trick plays and adds nothing.
    pad.Fix();
    harpoon.Fix();
    // Both are set exactly as in the first round, so a count that stays at 3 shows that neither
    // the tricks nor the extra one are paid twice.
    pad.Tricked = harpoon.Tricked = true;
    pad.Use(s.w.grumbold);
    pad.OnTrickDone(s.w.grumbold);
    EXPECT_EQ(s.referee->CompletedTricksCount, 3);
}

// The pad itself is not tricked here. Its use leaves a mark in harpoonAux, and the end of the
// routine action turns that mark into the item he is angry at and clears it.
TEST(Pier, APlainUseOfTheLaunchPadFiresTheSetHarpoonAndHeIsAngryAtIt) {
    struct Case {
        const char* what;
        bool harpoon;
        bool fires;
    };
    const Case cases[] = {{"the harpoon set", true, true}, {"nothing set: a plain use", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seaside s("LaunchPad");
        auto& pad = s.Get("LaunchPad");
        auto& harpoon = s.Get("Harpoon");
        s.GrumboldKnows({S::FifiFire, S::Search});
        s.w.Begin();
        harpoon.Tricked = c.harpoon;
        zdr::RoutineActionUse* use = s.grumbolds->ActionAt(0);
        // The use must belong to the running action, because stopping that action is what hands
        // the harpoon over to his anger.
        s.grumbolds->ActiveAction = use;
        EXPECT_EQ(pad.Use(s.w.grumbold), !c.fires) << "a fired harpoon is a trick";
        EXPECT_EQ(s.w.grumbold->AnimController->AnimState(), c.fires ? S::FifiFire : S::Search);
        EXPECT_EQ(pad.harpoonAux, c.fires);
        use->StopAction(true);
        EXPECT_EQ(s.w.grumbold->ItemAngryAux.get(), c.fires ? &harpoon : nullptr);
        EXPECT_FALSE(pad.harpoonAux) << "the mark is used once";
    }
}

// The first round is worth 1 for the trick and 1 more with the extra coin. The second round sets
// the trick again and must leave the total at 2, or at 1 without the coin.
TEST(Pier, TheTortillasChiliCountsOnceMoreTheFirstTime) {
    struct Case {
        const char* what;
        bool extra;
        int first, again;
    };
    const Case cases[] = {{"with the extra coin", true, 2, 2}, {"without", false, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seaside s("LaunchPad");
        auto& tortilla = s.Get("Tortilla");
        s.w.Begin();
        tortilla.CompoundExtraCoin = c.extra;
        tortilla.Tricked = tortilla.CompoundTricked = true;
        EXPECT_FALSE(tortilla.Use(s.w.grumbold));
        tortilla.OnTrickDone(s.w.grumbold);
        EXPECT_EQ(s.referee->CompletedTricksCount, c.first);
        tortilla.Fix();
        tortilla.Tricked = true;
        tortilla.Use(s.w.grumbold);
        tortilla.OnTrickDone(s.w.grumbold);
        EXPECT_EQ(s.referee->CompletedTricksCount, c.again);
    }
}

// The box starts to show with his first anger at the bull. It is then switched off by hand, so a
// second anger that brought it back would be seen; the rule has to remember that it has already
// run.
TEST(Pier, TheBullsFirstFallBringsTheCoinsBoxOnlyOnce) {
    Seaside s("LaunchPad");
    auto& bull = s.Get("MechanicalBull");
    auto& box = s.Get("CoinsBox");
    s.w.Begin();
    bull.Tricked = bull.GotTricked = true;
    s.w.grumbold->PlayAngryAnimation(&bull);
    EXPECT_TRUE(s.w.grumbold->ShowCoins);
    EXPECT_TRUE(box.gameObject().activeSelf());
    box.gameObject().SetActive(false);  // the level takes it away again
    s.w.grumbold->PlayAngryAnimation(&bull);
    EXPECT_FALSE(box.gameObject().activeSelf());
}

// ---- small rules of single names -----------------------------------------

TEST(SeasideNames, EachSmallRuleTouchesOnlyItsOwnName) {
    struct Case {
        const char* name;
        const char* what;
        // Gets the world, the item that carries the row's name and a second item called "Other",
        // which a row can rename or link as it needs.
        std::function<void(ItemWorld&, TrickItem&, TrickItem&)> act;
        std::function<void(TrickItem&, TrickItem&)> check;
    };
    const Case cases[] = {
        {"RubyThrone", "used: gone", [](ItemWorld&, TrickItem& i, TrickItem&) { i.InternalUse(); },
         [](TrickItem& i, TrickItem&) { EXPECT_FALSE(i.gameObject().activeSelf()); }},
        {"Throne", "another name used: stays", [](ItemWorld&, TrickItem& i, TrickItem&) { i.InternalUse(); },
         [](TrickItem& i, TrickItem&) { EXPECT_TRUE(i.gameObject().activeSelf()); }},
        {"Bucket", "set off by the elephant's trick: the plain idle",
         [](ItemWorld&, TrickItem& i, TrickItem& o) {
             // The rename comes after Begin and the rule must still apply. The last row links the
             // same two items without it, so the name is the only difference.
             o.gameObject().SetName("ElephantBucket");
             i.ActivateItemTrick = &o;
             i.OnUseAnimationCompleted();
         },
         [](TrickItem&, TrickItem& o) {
             EXPECT_TRUE(o.Tricked);
             EXPECT_EQ(o.IdleNormal, I::N2TrickItemIdleNormal);
         }},
        {"Bucket", "another name set off: keeps its idle",
         [](ItemWorld&, TrickItem& i, TrickItem& o) {
             i.ActivateItemTrick = &o;
             i.OnUseAnimationCompleted();
         },
         [](TrickItem&, TrickItem& o) { EXPECT_EQ(o.IdleNormal, I::BBQStart); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.what);
        ItemWorld w;
        auto& item = w.AddItem<TrickItem>(c.name);
        auto& other = w.AddItem<TrickItem>("Other");
        // A start value that is not the plain idle; without it the elephant's change to
        // N2TrickItemIdleNormal could not be told from doing nothing.
        other.IdleNormal = I::BBQStart;
        w.Begin();
        c.act(w, item, other);
        c.check(item, other);
    }
}

}  // namespace
