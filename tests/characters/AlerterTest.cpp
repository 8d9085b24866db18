#include <gtest/gtest.h>

#include <vector>

#include "CharacterWorld.h"

#include "game/animation/ItemAnimationController.h"
#include "game/characters/Alerter.h"
#include "game/characters/Pranko.h"
#include "game/nav/Path.h"
#include "game/world/Item.h"

using namespace zdr;
using chartest::CharacterWorld;
using chartest::TestPawn;

namespace {

using S = ItemAnimationState;
constexpr S kSleep = S::AlerterSleep, kStart = S::AlerterAlert, kWake = S::AlerterWake, kLeft = S::TVOn,
            kRight = S::TVBad, kPoor = S::Flower;

// Records what the alerter sends out instead of frightening and calling pawns.
class RecordingAlerter : public Alerter {
public:
    std::vector<bool> hearings;
    int frights = 0;

protected:
    void FrightenPranko() override { ++frights; }
    void CallGrumbold(bool triggeredByPranko) override { hearings.push_back(triggeredByPranko); }
};

// A dog at x 0 in the yard, Pranko to its left, Grumbold in the hall. Every
// animation of the dog is one frame at 10 a second, so a sequence of three
// ends well inside the one-second delay.
struct Yard {
    CharacterWorld w;
    Zone& yard = w.AddZone("Yard", 0);
    Zone& hall = w.AddZone("Hall", 5);
    TestPawn& pranko = w.AddPawn("Pranko", PawnRole::Pranko, &yard, {-1, 0, 0});
    TestPawn& grumbold = w.AddPawn("Grumbold", PawnRole::Grumbold, &hall, {0, 5, 0});
    RecordingAlerter* dog = nullptr;
    std::vector<std::vector<S>> played;  // every sequence the dog started

    Yard() {
        w.referee->pranko = &pranko;
        w.referee->grumbold = &grumbold;
        auto& go = w.scene().CreateObject("Dog");
        dog = go.AddComponent<RecordingAlerter>();
        dog->Zone = &yard;
        dog->SleepSequence = {kSleep};
        dog->AlertSequenceStart = kStart;
        dog->AlertLeft = kLeft;
        dog->AlertRight = kRight;
        dog->WakeSequence = {kWake};
        dog->PoorSequence = {kPoor};
        auto* controller = go.AddComponent<ItemAnimationController>();
        for (S s : {kSleep, kStart, kWake, kLeft, kRight, kPoor}) {
            ItemAnimationInstance a;
            a.Name = s;
            a.Type = AnimationType::Single;
            a.FrameRate = 10;
            a.StartFrame = 0;
            a.EndFrame = 0;
            a.SheetColumns = 1;
            a.SheetRows = 1;
            controller->Animations.push_back(a);
        }
        // The controller lets go of a sequence once its last element plays,
        // so each is recorded as it starts.
        AnimationControllerBase<S>::OnSequenceIndexChange.Subscribe(*dog, [this, controller] {
            if (controller->SequenceIndex == 1 && controller->AnimationSequence)
                played.push_back(*controller->AnimationSequence);
        });
        w.Frame();  // starts: the dog falls asleep
    }

    void Run(float speed) { pranko.Velocity = {speed, 0, 0}; }
    std::vector<S> Playing() const { return played.empty() ? std::vector<S>{} : played.back(); }
};

}  // namespace

TEST(Alerter, StartsAsleepAndRegistersWithItsZone) {
    Yard y;
    EXPECT_FALSE(y.dog->Awake);
    EXPECT_EQ(y.yard.Alerter.get(), y.dog);
    EXPECT_EQ(y.Playing(), std::vector<S>{kSleep});
}

// One frame with Pranko in a given state: does the dog notice him, and with
// which sequence?
TEST(Alerter, NoticesPrankoByTheFourFrameRules) {
    struct Case {
        const char* what;
        bool otherZone, moving, sneaking, hiding, warping, awake, alert;
        bool notices;
        int animationType;
    };
    const Case cases[] = {
        {"asleep, Pranko runs past", false, true, false, false, false, false, false, true, 1},
        {"asleep, Pranko sneaks past", false, true, true, false, false, false, false, false, 0},
        {"asleep, Pranko stands still", false, false, false, false, false, false, false, false, 0},
        {"asleep, Pranko runs in another zone", true, true, false, false, false, false, false, false, 0},
        {"asleep, Pranko runs inside a door", false, true, false, false, true, false, false, false, 0},
        {"awake, Pranko sneaks past", false, true, true, false, false, true, false, true, 1},
        {"awake, Pranko stands still", false, false, false, false, false, true, false, true, 0},
        {"awake, Pranko stands still sneaking", false, false, true, false, false, true, false, true, 0},
        {"awake, Pranko hides", false, false, false, true, false, true, false, false, 0},
        {"awake, Pranko in another zone", true, false, false, false, false, true, false, false, 0},
        {"already alerting, Pranko runs", false, true, false, false, false, true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Yard y;
        if (c.otherZone) y.pranko.Zone = &y.hall;
        y.Run(c.moving ? 0.01f : 0);
        y.pranko.SneakFlag = c.sneaking;
        y.pranko.hiding = c.hiding;
        y.pranko.IsWarping = c.warping;
        y.dog->Awake = c.awake;
        y.dog->Alert = c.alert;
        y.w.Frame();
        EXPECT_EQ(y.dog->IsInvoking("AlerterHearing"), c.notices);
        if (!c.notices) continue;
        EXPECT_TRUE(y.dog->Alert);
        EXPECT_TRUE(y.dog->TriggeredByPranko);
        EXPECT_EQ(y.dog->AnimationType, c.animationType);
        // Pranko stands to the dog's left.
        const std::vector<S> full{kStart, kLeft, kLeft}, repeat{kLeft, kLeft};
        EXPECT_EQ(y.Playing(), c.animationType == 1 ? full : repeat);
    }
}

// Grumbold's hearing reads the flag when it goes out, not when it was scheduled.
TEST(Alerter, HearingAndFrightAfterTheDelay) {
    struct Case {
        const char* what;
        void (*afterNotice)(Yard&);
        std::vector<bool> hearings;
        int frights;
    };
    const Case cases[] = {
        {"Pranko stays", [](Yard&) {}, {true}, 1},
        // The alert ends while he is gone, the flag clears, Grumbold still comes.
        {"Pranko leaves the zone", [](Yard& y) { y.pranko.Zone = &y.hall; }, {false}, 0},
        {"Pranko is caught", [](Yard& y) { y.w.referee->gotCaught = true; }, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Yard y;
        y.Run(0.01f);
        y.w.Frame();
        ASSERT_TRUE(y.dog->Alert);
        y.Run(0);
        c.afterNotice(y);
        y.w.Frame(60);  // 1.2 s
        EXPECT_EQ(y.dog->hearings, c.hearings);
        EXPECT_EQ(y.dog->frights, c.frights);
    }
}

TEST(Alerter, NothingIsNoticedAfterACatch) {
    Yard y;
    y.w.referee->gotCaught = true;
    y.Run(0.01f);
    y.w.Frame(60);
    EXPECT_FALSE(y.dog->Alert);
    EXPECT_TRUE(y.dog->hearings.empty());
}

TEST(Alerter, EachRepeatFacesWherePrankoStandsNow) {
    Yard y;
    y.Run(0.01f);
    y.w.Frame();
    EXPECT_EQ(y.Playing(), (std::vector<S>{kStart, kLeft, kLeft}));
    y.Run(0);
    y.pranko.SetPosition({1, 0, 0});
    y.w.Frame(20);  // the full sequence is over, the repeat plays
    EXPECT_TRUE(y.dog->Alert);
    EXPECT_EQ(y.Playing(), (std::vector<S>{kRight, kRight}));
}

// The end of a sequence played with the dog's callback.
TEST(Alerter, SequenceEndRules) {
    struct Case {
        const char* what;
        bool alert, awake, prankoAway, grumboldHere;
        std::vector<S> plays;  // empty: what played goes on
        bool alertAfter, awakeAfter;
    };
    const Case cases[] = {
        {"alerting, Pranko still there", true, true, false, false, {kLeft, kLeft}, true, true},
        {"alerting, Pranko gone", true, true, true, false, {kWake}, false, true},
        {"awake, Grumbold in the zone", false, true, true, true, {}, false, true},
        {"awake, Pranko in sight", false, true, false, false, {}, false, true},
        {"awake, nobody about", false, true, true, false, {kSleep}, false, false},
        {"asleep", false, false, true, false, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Yard y;
        y.dog->Alert = c.alert;
        y.dog->Awake = c.awake;
        if (c.prankoAway) y.pranko.Zone = &y.hall;
        if (c.grumboldHere) y.grumbold.Zone = &y.yard;
        y.played.clear();
        EXPECT_FALSE(y.dog->OnAnimationSequenceCompleted());
        EXPECT_EQ(y.Playing(), c.plays);
        EXPECT_EQ(y.dog->Alert, c.alertAfter);
        EXPECT_EQ(y.dog->Awake, c.awakeAfter);
    }
}

TEST(Alerter, GrumboldArrivingAndLeaving) {
    Yard y;
    y.dog->OnGrumboldEnter();
    EXPECT_TRUE(y.dog->Awake);
    EXPECT_EQ(y.Playing(), std::vector<S>{kPoor});
    y.dog->Alert = true;
    y.dog->OnGrumboldLeave();
    EXPECT_FALSE(y.dog->Alert);
    EXPECT_EQ(y.Playing(), std::vector<S>{kWake});
}

// The timer waits for the intro's end, then sets the dog off with nobody to blame.
TEST(Alerter, AlertOnStartTimerCountsFromTheStart) {
    Yard y;
    y.dog->CanStart = false;
    y.dog->AlertOnStartTimer = 0.5f;
    y.w.Frame(50);
    EXPECT_FALSE(y.dog->Alert);
    y.dog->CanStart = true;
    y.w.Frame(26);
    EXPECT_TRUE(y.dog->Alert);
    y.w.Frame(50);
    EXPECT_EQ(y.dog->hearings, std::vector<bool>{false});
}

// Each outside wake-up starts a hearing of its own, even while alerting.
TEST(Alerter, EveryWakeUpCallsGrumbold) {
    Yard y;
    y.pranko.Zone = &y.hall;
    y.dog->WakeUp();
    y.w.Frame(10);
    y.dog->WakeUp();
    y.w.Frame(60);
    EXPECT_EQ(y.dog->hearings, (std::vector<bool>{false, false}));
}

// Pranko's prepared trick on a loud item wakes the level's alerter, once the
// trick is done; an item that is only one of the two stays quiet.
TEST(Alerter, ALoudPreparedTrickWakesIt) {
    struct Case {
        bool causeAlarm, wakeAlerter;
        int wakes;
    };
    for (const Case& c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.causeAlarm << c.wakeAlerter);
        CharacterWorld w;
        Zone& room = w.AddZone("Room", 0);
        auto& igo = w.scene().CreateObject("Phone");
        Item* phone = igo.AddComponent<Item>();
        phone->CauseAlarmWhenTrickItem = c.causeAlarm;
        phone->WakeAlerter = c.wakeAlerter;
        auto& pgo = w.scene().CreateObject("Pranko");
        auto* pranko = pgo.AddComponent<zdr::Pranko>();
        pranko->Zone = &room;
        w.referee->pranko = pranko;
        w.Frame();
        pranko->MovePath = std::make_shared<Path>();
        pranko->MovePath->Steps.emplace_back();
        pranko->MovePath->Steps.back().IsItem = true;
        pranko->MovePath->Steps.back().Target = phone;
        pranko->MoveIndex = 0;
        pranko->TrickItem = true;
        pranko->OnSingleAnimationEnded(AnimationState::MakeTrick);
        EXPECT_EQ(w.referee->alerterWakes, c.wakes);
    }
}
