#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/ContentFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Time.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Mother.h"
#include "game/characters/Zorna.h"
#include "game/characters/Pranko.h"
#include "game/items/TrickItem.h"
#include "game/level/GameInfo.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionMove.h"
#include "game/nav/Zone.h"

using namespace zdr;

namespace {

using Trace = std::vector<std::string>;

// One scenario: what is done to the house on a given frame (by a rule that
// returns true once it has acted), and the run of Grumbold's actions that
// must follow, in order, from the start of the level.
struct Scenario {
    std::string name;
    // Acts on the running scene; called every frame until it returns true.
    std::function<bool(engine::Scene&, int frame)> act;
    // Checked once `trace` holds `expected` (or the run ends).
    Trace expected;
    int frames = 3000;
    // Extra checks on the scene at the end of the run.
    std::function<void(engine::Scene&)> after;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// The scenario house headless, at fifty frames a second, with a log of
// the action Grumbold is at each time it changes: "walk Routine:Sink"
// while he walks to the routine's sink action, "Routine:Sink" while he
// uses it, "Alarm:Phone" while he answers the phone.
class RoutineScenarios : public testsupport::ContentFixture {
protected:
    engine::HeadlessBackend backend{800, 600, 1.0 / 50};
    std::unique_ptr<engine::Runtime> runtime;
    Trace trace;

    void SetUp() override {
        ContentFixture::SetUp();
        engine::Time::Reset();
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_TEST_FIXTURES "/routine"));
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_CONTENT_DIR));
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_GENERATED_DIR));
        runtime = std::make_unique<engine::Runtime>(backend);
        Load(SceneName());
    }
    virtual std::string SceneName() const { return "RoutineScenarios"; }
    void Load(const std::string& name) {
        engine::SceneLoadReport report;
        auto scene = engine::SceneLoader().LoadByName(name, report);
        ASSERT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors.front().Text());
        runtime->SetScene(std::move(scene));
    }
    void TearDown() override {
        runtime.reset();
        engine::Time::Reset();
        ContentFixture::TearDown();
    }

    static std::string Label(const RoutineAction* a) {
        if (!a) return "none";
        std::string s = a->gameObject().name();
        if (a->Item) s += ":" + a->Item->gameObject().name();
        return s;
    }
    std::string Now(const std::string& who = "Grumbold") {
        ActionManager* m = Find<ActionManager>(who);
        if (!m) return "no manager";
        if (m->Frozen) return "frozen";
        RoutineAction* a = m->ActiveAction.get();
        if (a && a == m->MoveAction.get() && a->Active) return "walk " + Label(m->MoveAction->NextAction.get());
        return Label(a);
    }
    engine::Scene& Scene() { return *runtime->activeScene(); }
    ActionManager* Manager() { return Find<ActionManager>("Grumbold"); }
    zdr::Grumbold* Grumbold() { return Find<zdr::Grumbold>("Grumbold"); }
    template <class T>
    T* Find(const std::string& path) {
        engine::GameObject* go = Scene().Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Steps the house until the trace ends with `expected` matched in order
    // (it may hold more entries between the matches only where the expected
    // list allows: the match is of consecutive entries).
    void Run(const Scenario& s) {
        // A fresh copy each run: an act keeps what it saw in its own captures,
        // and the table outlives the run (a repeated test would find them set).
        std::function<bool(engine::Scene&, int)> act = s.act;
        bool acted = !act;
        std::string last;
        for (int frame = 0; frame < s.frames; ++frame) {
            if (!acted) acted = act(Scene(), frame);
            runtime->Frame();
            const std::string now = Now();
            if (now != last) trace.push_back(now);
            last = now;
            if (trace.size() >= s.expected.size() &&
                Trace(trace.begin(), trace.begin() + static_cast<long>(s.expected.size())) == s.expected)
                break;
        }
        if (trace.size() > s.expected.size()) trace.resize(s.expected.size());
    }
};

// ---- The scenarios --------------------------------------------------------

bool Ring(engine::Scene& scene) {
    auto* g = scene.Find("Grumbold")->GetComponent<zdr::Grumbold>();
    auto* phone = scene.Find("Zone02/Phone")->GetComponent<Item>();
    g->OnAlarmRaised(phone);
    return true;
}

// Waits for Grumbold to be at `label` (an action or walk), then acts.
std::function<bool(engine::Scene&, int)> When(const std::string& routineItem, bool walking,
                                             std::function<void(engine::Scene&)> act) {
    return [=](engine::Scene& scene, int) {
        auto* m = scene.Find("Grumbold")->GetComponent<ActionManager>();
        RoutineAction* a = m->ActiveAction.get();
        if (!a) return false;
        const bool isWalk = a == m->MoveAction.get() && a->Active;
        RoutineAction* target = isWalk ? m->MoveAction->NextAction.get() : a;
        if (isWalk != walking || !target || !target->Item || target->Item->gameObject().name() != routineItem)
            return false;
        act(scene);
        return true;
    };
}

const Trace kDay = {"none", "walk Routine:Fridge", "Routine:Fridge", "walk Routine:Sink", "Routine:Sink",
                    "walk Routine:Sofa",   "Routine:Sofa",   "walk Routine:Lamp", "Routine:Lamp",
                    "walk Routine:Fridge", "Routine:Fridge"};

const Scenario kScenarios[] = {
    {"HisDayLoopsWithWalksBetweenItems", nullptr, kDay, 6000, nullptr},
    {"ThePhoneInterruptsHisWalkAndHeGoesBackToTheSink",
     When("Sink", true, [](engine::Scene& s) { Ring(s); }),
     {"none", "walk Routine:Fridge", "Routine:Fridge", "walk Routine:Sink", "walk Alarm:Phone", "Alarm:Phone",
      "walk Routine:Sink", "Routine:Sink", "walk Routine:Sofa"},
     6000,
     nullptr},
    {"ThePhoneInterruptsTheFridgeWhichHeThenUsesAgain",
     When("Fridge", false, [](engine::Scene& s) { Ring(s); }),
     {"none", "walk Routine:Fridge", "Routine:Fridge", "walk Alarm:Phone", "Alarm:Phone", "walk Routine:Fridge",
      "Routine:Fridge", "walk Routine:Sink"},
     6000,
     nullptr},
    {"ASpoiledLampSendsHimForTheHammerToMendItAndBringItBack",
     [](engine::Scene& s, int) {
         s.Find("Zone02/Lamp")->GetComponent<TrickItem>()->Tricked = true;
         return true;
     },
     {"none", "walk Routine:Fridge", "Routine:Fridge", "walk Routine:Sink", "Routine:Sink", "walk Routine:Sofa",
      "Routine:Sofa", "walk Routine:Lamp", "walk GrabTool:Hammer", "GrabTool:Hammer", "walk Mend:Lamp", "Mend:Lamp",
      "Mend:Hammer", "walk ReturnTool:Hammer", "ReturnTool:Hammer", "walk Routine:Fridge"},
     8000,
     [](engine::Scene& s) {
         auto* g = s.Find("Grumbold")->GetComponent<zdr::Grumbold>();
         EXPECT_FALSE(g->FixingItem) << "he still carries the hammer";
         EXPECT_FALSE(s.Find("Zone02/Lamp")->GetComponent<TrickItem>()->IsTricked());
     }},
    {"ThePhoneBeforeHisDayBeginsIsAnsweredAndHisDayStartsAtItsFirstAction",
     [](engine::Scene& s, int frame) {
         if (frame < 1) return false;
         s.Find("Grumbold")->GetComponent<zdr::Grumbold>()->DelayStart = 60;  // his day has not begun
         return Ring(s);
     },
     {"none", "walk Alarm:Phone", "Alarm:Phone", "walk Routine:Fridge", "Routine:Fridge", "walk Routine:Sink"},
     6000,
     nullptr},
    {"ALampWithNothingToPlayEndsAtOnceAndHisDayGoesOn",
     [](engine::Scene& s, int) {
         s.Find("Zone02/Lamp")->GetComponent<TrickItem>()->GrumboldUseAnimation.reset();
         return true;
     },
     {"none", "walk Routine:Fridge", "Routine:Fridge", "walk Routine:Sink", "Routine:Sink", "walk Routine:Sofa",
      "Routine:Sofa", "walk Routine:Lamp", "Routine:Lamp", "walk Routine:Fridge", "Routine:Fridge"},
     8000,
     nullptr},
    {"AnIndexPastHisDayGoesOnAtItsLoopStart",
     [](engine::Scene& s, int frame) {
         if (frame != 10) return false;
         auto* m = s.Find("Grumbold")->GetComponent<ActionManager>();
         m->ActionStartIndex = 1;
         m->ActiveActionIndex = 9;  // what a broken edit of the day leaves
         return true;
     },
     {"none", "walk Routine:Sink", "Routine:Sink", "walk Routine:Sofa"},
     6000,
     nullptr},
    {"FrozenAtTheSinkHeWaitsThenGoesOnToTheSofa",
     [frozenAt = -1](engine::Scene& s, int frame) mutable {
         auto* m = s.Find("Grumbold")->GetComponent<ActionManager>();
         if (frozenAt < 0) {
             if (m->ActiveAction && m->ActiveAction->Item && m->ActiveAction->Item->name() == "Sink" &&
                 m->ActiveAction.get() != m->MoveAction.get()) {
                 m->Freeze();
                 frozenAt = frame;
             }
             return false;
         }
         if (frame < frozenAt + 100) {
             EXPECT_TRUE(m->Frozen);
             return false;
         }
         m->Unfreeze(true, true);
         return true;
     },
     {"none", "walk Routine:Fridge", "Routine:Fridge", "walk Routine:Sink", "Routine:Sink", "frozen",
      "walk Routine:Sofa", "Routine:Sofa"},
     6000,
     nullptr},
};

class RoutineScenarioTable : public RoutineScenarios, public ::testing::WithParamInterface<Scenario> {};

TEST_P(RoutineScenarioTable, RunsAsWritten) {
    const Scenario& s = GetParam();
    Run(s);
    EXPECT_EQ(trace, s.expected);
    if (s.after) s.after(Scene());
}

// The run steps one frame at a time and reads the moments as they happen: the sofa is sat on, the anger shows, the trick
// is counted, and only after the referee's wait is the level won.
TEST_F(RoutineScenarios, APreparedSofaAngersHimIsCountedAndWinsAfterTheWait) {
    Find<TrickItem>("Zone02/Sofa")->Tricked = true;
    auto* info = Find<GameInfo>("GameInfo");
    std::vector<GrumboldAngerLevel> shown;
    Grumbold()->AngerShown.Subscribe([&](GrumboldAngerLevel l) { shown.push_back(l); });
    int counted = -1, won = -1;
    for (int frame = 0; frame < 4000 && won < 0; ++frame) {
        runtime->Frame();
        if (counted < 0 && info->CompletedTricksCount == 1) {
            counted = frame;
            EXPECT_EQ(Now(), "Routine:Sofa");
            EXPECT_TRUE(info->Won);
            EXPECT_FALSE(info->GameEnded) << "the level ended at the moment the trick counts";
        }
        if (info->GameEnded) won = frame;
    }
    ASSERT_GE(counted, 0) << "the sofa trick was never counted";
    ASSERT_GE(won, 0) << "never won";
    EXPECT_EQ(shown, std::vector<GrumboldAngerLevel>{GrumboldAngerLevel::Level1});
    EXPECT_GE(won - counted, static_cast<int>(info->WinDelay * 50) - 1) << "the win came without the wait";
    EXPECT_EQ(info->CompletedTricksCount, 1);
}

// Pranko steps into the kitchen while Grumbold is at the fridge: the fridge
// is left, he hits Pranko, and the level is lost to him.
TEST_F(RoutineScenarios, PrankoSeenDuringTheFridgeIsCaughtAndTheFridgeLeft) {
    auto* info = Find<GameInfo>("GameInfo");
    bool placed = false;
    for (int frame = 0; frame < 4000 && !info->GameEnded; ++frame) {
        if (!placed && Now() == "Routine:Fridge") {
            auto* pranko = Find<Pranko>("Pranko");
            pranko->Zone = Find<Zone>("Zone03");
            pranko->SetPosition(engine::Vector3{5, -1, 0});
            placed = true;
        }
        runtime->Frame();
        const std::string now = Now();
        if (trace.empty() || trace.back() != now) trace.push_back(now);
    }
    ASSERT_TRUE(placed);
    EXPECT_TRUE(info->gotCaught);
    EXPECT_FALSE(info->Won);
    const auto at = std::find(trace.begin(), trace.end(), "Routine:Fridge");
    ASSERT_NE(at, trace.end());
    // He runs at Pranko; the end of the level then freezes everyone.
    EXPECT_EQ(Trace(at + 1, trace.end()), (Trace{"walk Reactions", "frozen"}));
    EXPECT_EQ(info->CaughtBy, "Grumbold");
}

// The sofa glows while Grumbold heads for it, so the player sees where he
// is going; a prepared sofa keeps its prepared look, and the glow goes when
// he gets there or is called away.
TEST_F(RoutineScenarios, TheSofaShowsItIsNextWhileHeWalksToIt) {
    const struct {
        const char* name;
        bool prepared;
        bool phoneOnTheWay;
        ItemAnimationState onTheWay, afterwards;  // NONE: not looked at
    } cases[] = {
        {"untouched", false, false, ItemAnimationState::N2TrickItemExtra6, ItemAnimationState::N2TrickItemIdleNormal},
        {"prepared", true, false, ItemAnimationState::N2TrickItemIdleTricked, ItemAnimationState::NONE},
        {"called away", false, true, ItemAnimationState::N2TrickItemExtra6, ItemAnimationState::N2TrickItemIdleNormal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(SceneName());
        runtime->Frame();
        auto* sofa = Find<TrickItem>("Zone02/Sofa");
        ASSERT_TRUE(sofa && sofa->AnimController);
        if (c.prepared) {
            sofa->Tricked = true;
            sofa->ReturnToIdleAnimation();
        }
        const std::string leave = c.phoneOnTheWay ? "walk Alarm:Phone" : "Routine:Sofa";
        std::string before;
        bool seenOnTheWay = false;
        for (int frame = 0; frame < 6000; ++frame) {
            runtime->Frame();
            const std::string now = Now();
            if (now == "walk Routine:Sofa") {
                if (!seenOnTheWay) {
                    EXPECT_TRUE(sofa->AnimController->IsPlaying(c.onTheWay)) << "before: " << before;
                }
                seenOnTheWay = true;
                if (c.phoneOnTheWay) Ring(Scene());
            } else if (!seenOnTheWay) {
                before = now;
                EXPECT_FALSE(sofa->AnimController->IsPlaying(ItemAnimationState::N2TrickItemExtra6)) << now;
            }
            if (now == leave) break;
        }
        ASSERT_TRUE(seenOnTheWay);
        if (c.afterwards == ItemAnimationState::NONE) continue;
        for (int frame = 0; frame < 3000 && Now() == "Routine:Sofa"; ++frame) runtime->Frame();
        EXPECT_TRUE(sofa->AnimController->IsPlaying(c.afterwards)) << Now();
    }
}

// Mother and Zorna keep days of their own, started after their delay.
class WomensDays : public RoutineScenarios {
protected:
    std::string SceneName() const override { return "MotherAndZorna"; }
    Trace motherTrace, zornaTrace;
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime->Frame();
            for (auto [who, t] : {std::pair{"Mother", &motherTrace}, std::pair{"Zorna", &zornaTrace}}) {
                const std::string now = Now(who);
                if (t->empty() || t->back() != now) t->push_back(now);
            }
        }
    }
};

TEST_F(WomensDays, EachStartsHerRoutineAfterHerDelayAndLoopsIt) {
    Step(60);  // 1.2 s: still within the delay
    EXPECT_EQ(motherTrace, Trace{"none"});
    EXPECT_EQ(zornaTrace, Trace{"none"});
    Step(2000);
    EXPECT_EQ(Trace(motherTrace.begin(), motherTrace.begin() + std::min<long>(6, std::ssize(motherTrace))),
              (Trace{"none", "walk Routine:Chair", "Routine:Chair", "walk Routine:Plant", "Routine:Plant",
                     "walk Routine:Chair"}));
    ASSERT_GE(zornaTrace.size(), 3u);
    EXPECT_EQ(zornaTrace[1], "walk Routine:Bench");
    EXPECT_EQ(zornaTrace[2], "Routine:Bench");
}

TEST_F(WomensDays, ADelayPlacedAtZeroNeverStartsHerRoutine) {
    Find<Mother>("Mother")->DelayStart = 0;
    Step(300);
    EXPECT_EQ(motherTrace, Trace{"none"});
}

TEST_F(WomensDays, MotherSeeingPrankoLeavesHerRoutineToHitHimAndTheLevelIsLost) {
    Step(200);
    auto* pranko = Find<Pranko>("Pranko");
    pranko->Zone = Find<Zone>("Zone01");
    pranko->SetPosition(engine::Vector3{-2, -1, 0});
    Step(600);
    auto* info = Find<GameInfo>("GameInfo");
    EXPECT_EQ(info->CaughtBy, "Mother");
    EXPECT_NE(std::find(motherTrace.begin(), motherTrace.end(), "walk Reactions"), motherTrace.end());
}

// A hit aimed at Zorna with a toilet delay leaves her in sight until the
// delay is over; without one she is hidden at once.
TEST_F(WomensDays, AHitOnZornaHidesHerOnlyAfterHerToiletDelay) {
    Step(100);
    auto* zorna = Find<Zorna>("Zorna");
    auto* mother = Find<Mother>("Mother");
    mother->RunToHitPawn(zorna);
    int hitAt = -1;
    for (int f = 0; f < 3000 && hitAt < 0; ++f) {
        Step(1);
        if (Now("Mother") == "Hit") hitAt = f;
    }
    ASSERT_GE(hitAt, 0) << "Mother never reached Zorna";
    EXPECT_FALSE(zorna->AnimController->Hidden);
    Step(45);
    EXPECT_FALSE(zorna->AnimController->Hidden) << "hidden before her delay";
    Step(10);
    EXPECT_TRUE(zorna->AnimController->Hidden);
}

INSTANTIATE_TEST_SUITE_P(GrumboldsDay, RoutineScenarioTable, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& i) { return i.param.name; });

}  // namespace

// His use pictures for an item are loaded on his way there and let go when
// he moves on, even for an item that started before the level knew him.
TEST_F(RoutineScenarios, HisUsePicturesAreLoadedOnTheWayAndReleasedAfterwards) {
    Item* fridge = nullptr;
    for (const char* path : {"Zone01/Fridge", "Zone02/Fridge", "Zone03/Fridge"})
        if (!fridge) fridge = Find<Item>(path);
    ASSERT_TRUE(fridge);
    runtime->Frame();  // the items' start has copied him by now
    fridge->Grumbold.reset();
    PawnAnimationController* pictures = Grumbold()->AnimController.get();
    ASSERT_TRUE(pictures);
    PawnAnimationInstance* takeLow = pictures->GetAnimation(AnimationState::TakeLow);
    ASSERT_TRUE(takeLow);
    bool loadedOnTheWay = false, used = false;
    for (int frame = 0; frame < 6000; ++frame) {
        runtime->Frame();
        const std::string now = Now();
        if (now == "walk Routine:Fridge" && takeLow->SheetTexture) loadedOnTheWay = true;
        if (now == "Routine:Fridge") used = true;
        if (used && now == "walk Routine:Sink") break;
    }
    ASSERT_TRUE(used);
    EXPECT_TRUE(loadedOnTheWay);
    for (int frame = 0; frame < 3; ++frame) runtime->Frame();  // a queued release runs one a frame
    EXPECT_FALSE(takeLow->SheetTexture);
}
