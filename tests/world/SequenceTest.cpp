/*
 * Drives a pawn's animation controller pass by pass and checks how single animations and sequences
 * start, follow each other and end. A sequence that runs out asks its alternate callback, then
 * OnAnimationSequenceEnded, and if neither answers true it stops the action of the routine linked
 * as ActionManager. A single animation that runs out gives way to standing unless a callback
 * answers true or it loops. The fakes supply the owner and record stop requests.
 */
#include <gtest/gtest.h>

#include "../animation/AnimationWorld.h"
#include "engine/core/Log.h"
#include "game/animation/StateName.h"
#include "game/animation/AnimationRoutineLink.h"
#include "../support/FakeReferee.h"
#include "game/core/IGameInfo.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

using namespace zdr;
using animtest::Anim;
using animtest::AnimationWorld;

namespace {

using S = AnimationState;
using T = AnimationType;

class FakeGrumbold : public Pawn {
public:
    PawnRole Role() const override { return PawnRole::Grumbold; }
};

// The owner's routine: reports its active action's item and stop requests.
class FakeRoutine : public Actor, public AnimationRoutineLink {
public:
    engine::Ref<Item> item;
    // One entry per stop request, holding its canPostponeStop argument, so {true} means exactly
    // one stop.
    std::vector<bool> stops;
    Item* ActiveActionItem() const override { return item.get(); }
    void StopCurrentAction(bool canPostponeStop) override { stops.push_back(canPostponeStop); }
    void RunToHitPawn(Pawn*) override {}
};

// Grumbold's controller with three single elements of two cells each,
// played at one step per pass, and his routine using an item.
struct SequenceSetup {
    // One pass moves one cell, so an element of two cells is over after Frame(2) and three
    // elements after Frame(6).
    AnimationWorld w{1.0 / 8};
    PawnAnimationController* c = nullptr;
    // Stays null, like item, when the setup is built without a routine.
    FakeRoutine* routine = nullptr;
    Item* item = nullptr;
    std::vector<std::string> events;

    explicit SequenceSetup(bool withRoutine = true) {
        auto& go = w.scene().CreateObject("Grumbold");
        auto* grumbold = go.AddComponent<FakeGrumbold>();
        c = go.AddComponent<PawnAnimationController>();
        c->BaseAnimationPath = AnimationWorld::Base;
        grumbold->AnimController = c;
        for (S s : {S::SitDown, S::SitLoop, S::SitUp, S::Angry})
            c->Animations.push_back(Anim(s, T::Single, 8, 0, 1));
        for (S s : {S::Stand_Down, S::Stand_Left})
            c->Animations.push_back(Anim(s, T::Looping, 8, 0, 1));
        if (withRoutine) {
            auto& r = w.scene().CreateObject("Routine");
            routine = r.AddComponent<FakeRoutine>();
            item = w.scene().CreateObject("Sofa").AddComponent<Item>();
            routine->item = item;
        }
        w.Frame();  // Grumbold's start hands the controller its owner
        c->ActionManager = routine;
        // Captures this, so a setup must stay where it was built. The answer false lets the
        // sequence go on as usual.
        c->OnLastSequenceElementPlaying = [this] {
            events.push_back("last " + StateName(c->AnimState()));
            return false;
        };
    }
    std::shared_ptr<std::vector<S>> Seq(std::vector<S> s) { return std::make_shared<std::vector<S>>(std::move(s)); }
};

}  // namespace

TEST(AnimationSequence, PlaysElementsInOrderAndReportsTheEndOnce) {
    SequenceSetup s;
    int indexEvents = 0;
    // The event is static while its handler refers to a local counter, so it has to be
    // unsubscribed before the test returns.
    auto sub = AnimationControllerBase<S>::OnSequenceIndexChange.Subscribe([&] { ++indexEvents; });
    std::vector<int> itemIndex;
    std::vector<S> shown;
    s.c->OnAnimationSequenceEnded = [&] {
        s.events.push_back("sequence ended");
        return false;
    };

    s.c->PlayAnimationSequence(s.Seq({S::SitDown, S::SitLoop, S::SitUp}));
    // Samples the state before each pass and keeps only changes. Three elements need six passes,
    // so the limit of eight matters only if no stop arrives. The stop is checked before the
    // sample, so whatever shows after the sequence is not recorded.
    for (int pass = 0; pass < 8 && s.routine->stops.empty(); ++pass) {
        if (shown.empty() || shown.back() != s.c->AnimState()) {
            shown.push_back(s.c->AnimState());
            itemIndex.push_back(s.item->CurrentSequenceIndex);
        }
        s.w.Frame();
    }
    EXPECT_EQ(shown, (std::vector<S>{S::SitDown, S::SitLoop, S::SitUp}));
    EXPECT_EQ(itemIndex, (std::vector<int>{1, 2, 3})) << "the item sees the 1-based element that starts";
    EXPECT_EQ(indexEvents, 3);
    // The entry reads SitLoop, not SitUp, because the previous element is still current when the
    // callback asks for the state.
    EXPECT_EQ(s.events, (std::vector<std::string>{"last SitLoop", "sequence ended"}))
        << "the last-element callback runs before the last element starts";
    EXPECT_EQ(s.routine->stops, (std::vector<bool>{true})) << "an unhandled end stops the routine action";
    EXPECT_FALSE(s.c->ShouldStopAction);
    EXPECT_FALSE(s.c->AnimationSequence);
    AnimationControllerBase<S>::OnSequenceIndexChange.Unsubscribe(sub);
}

TEST(AnimationSequence, EndHandlersInOrderOfPrecedence) {
    // An answer of true ends the chain. With false and then true, both handlers are called and the
    // routine is left alone; with two false answers the stop reaches it.
    struct Case {
        bool alternate, ended;  // what each handler answers
        std::vector<std::string> calls;
        bool routineStopped;
    };
    const Case cases[] = {
        {true, true, {"alternate"}, false},
        {false, true, {"alternate", "ended"}, false},
        {false, false, {"alternate", "ended"}, true},
    };
    for (const Case& c : cases) {
        SequenceSetup s;
        std::vector<std::string> calls;
        s.c->OnAnimationSequenceEnded = [&] {
            calls.push_back("ended");
            return c.ended;
        };
        s.c->PlayAnimationSequence(s.Seq({S::SitDown}), [&] {
            calls.push_back("alternate");
            return c.alternate;
        });
        // Two passes finish the only element; the third shows that no handler is called again.
        s.w.Frame(3);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(!s.routine->stops.empty(), c.routineStopped);
    }
}

TEST(AnimationSequence, OverrideJumpsAndAnIndexPastTheEndEndsTheSequence) {
    SequenceSetup s;
    s.c->PlayAnimationSequence(s.Seq({S::SitDown, S::SitLoop, S::SitUp}));
    // The override counts from 0, so 2 picks SitUp and passes over SitLoop, whereas the item's
    // CurrentSequenceIndex counts from 1.
    s.c->SetSequenceOverride(2);
    s.w.Frame(2);  // SitDown ends
    EXPECT_EQ(s.c->AnimState(), S::SitUp);
    // A used override goes back to -1, so it applies to one change of element only.
    EXPECT_EQ(s.c->SequenceOverride, -1);
    EXPECT_TRUE(s.c->ShouldStopAction);

    SequenceSetup t;
    t.c->PlayAnimationSequence(t.Seq({S::SitDown, S::SitLoop}));
    // The list has only indexes 0 and 1. The warning is expected when SitDown ends and the
    // override is used, so the capture can start after this call.
    t.c->SetSequenceOverride(7);
    engine::LogCapture log;
    t.w.Frame(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "sequence step 7"));
    EXPECT_EQ(t.routine->stops.size(), 1u) << "reported as the end of the sequence";
    EXPECT_FALSE(t.c->AnimationSequence);
}

TEST(AnimationSequence, AnElementThatCannotPlayEndsAndTheSequenceGoesOn) {
    SequenceSetup s;
    s.c->GetAnimation(S::SitLoop)->FrameRate = 0;  // a content error, reported once
    engine::LogCapture log;
    std::vector<S> shown;
    s.c->PlayAnimationSequence(s.Seq({S::SitDown, S::SitLoop, S::SitUp}));
    // SitLoop shows in no sample, because the pass that ends SitDown already goes on to SitUp.
    for (int pass = 0; pass < 10 && s.routine->stops.empty(); ++pass) {
        if (shown.empty() || shown.back() != s.c->AnimState()) shown.push_back(s.c->AnimState());
        s.w.Frame();
    }
    EXPECT_EQ(shown, (std::vector<S>{S::SitDown, S::SitUp})) << "the broken element is skipped";
    EXPECT_EQ(s.routine->stops, (std::vector<bool>{true})) << "and the routine action still ends";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "it does not play"));
}

TEST(AnimationSequence, AnEmptySequenceEndsOnTheNextStep) {
    SequenceSetup s;
    engine::LogCapture log;
    int ended = 0;
    s.c->OnAnimationSequenceEnded = [&] {
        ++ended;
        return false;
    };
    s.c->PlayAnimationSequence(s.Seq({}));
    // The end is reported in the next pass and not inside PlayAnimationSequence, so a caller can
    // finish its own work before the callback runs.
    EXPECT_EQ(ended, 0) << "not under the caller";
    s.w.Frame();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(s.routine->stops, (std::vector<bool>{true}));
    s.w.Frame(3);
    EXPECT_EQ(ended, 1);
}

// An empty pattern has no cells to step through, yet it counts as playable: unlike a frame rate of
// 0 it logs no such error, and it reports its end once before standing takes over.
TEST(SingleAnimationEnd, AnEmptyPatternPlaysOneStepAndEnds) {
    SequenceSetup s(false);
    std::vector<S> ended;
    s.c->OnAnimationEnded = [&](S name) {
        ended.push_back(name);
        return false;
    };
    auto* angry = s.c->GetAnimation(S::Angry);
    angry->UsePattern = true;
    angry->Pattern.clear();
    engine::LogCapture log;
    s.c->PlaySingleAnimation(S::Angry);
    EXPECT_EQ(s.c->AnimState(), S::Angry) << "it plays";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "does not play"));
    s.w.Frame(3);
    EXPECT_EQ(ended, (std::vector<S>{S::Angry}));
    EXPECT_EQ(s.c->AnimState(), S::Stand_Down);
}

TEST(AnimationSequence, SharedSequencesAreNotEmptiedByPlaying) {
    SequenceSetup s;
    auto seq = s.Seq({S::SitDown, S::SitUp});
    s.c->PlayAnimationSequence(seq);
    // Two elements need four passes, so six run past the end. The controller was given a pointer
    // to this same list, so any removal would show here.
    s.w.Frame(6);
    EXPECT_EQ(seq->size(), 2u) << "the item's configured list stays whole";
}

// True from OnAnimationEnded leaves the pawn in Angry. True from OnBlockingAnimationEnded does so
// only for a blocking animation: the rows {true, 0, 1} and {false, 0, 1} differ in nothing else
// and end in Angry and Stand_Down.
TEST(SingleAnimationEnd, CallbacksThenStanding) {
    struct Case {
        bool blocking;
        int endedAnswer;     // -1: no callback
        int blockingAnswer;  // -1: no callback
        S after;
    };
    const Case cases[] = {
        {false, -1, -1, S::Stand_Down}, {false, 1, -1, S::Angry},    {false, 0, -1, S::Stand_Down},
        {true, 0, 1, S::Angry},         {true, 0, 0, S::Stand_Down}, {false, 0, 1, S::Stand_Down},
    };
    for (const Case& c : cases) {
        SequenceSetup s(false);
        s.c->OnAnimationEnded = nullptr;  // the pawn's own handler answers false anyway
        s.c->GetAnimation(S::Angry)->Blocking = c.blocking;
        std::vector<S> ended;
        if (c.endedAnswer >= 0)
            s.c->OnAnimationEnded = [&, c](S a) {
                ended.push_back(a);
                return c.endedAnswer == 1;
            };
        if (c.blockingAnswer >= 0) s.c->OnBlockingAnimationEnded = [c](S) { return c.blockingAnswer == 1; };
        s.c->PlaySingleAnimation(S::Angry);
        EXPECT_EQ(s.c->IsPlayingBlockingAnimation(), c.blocking);
        s.w.Frame(2);
        EXPECT_EQ(s.c->AnimState(), c.after) << c.blocking << c.endedAnswer << c.blockingAnswer;
        if (c.endedAnswer >= 0) {
            EXPECT_EQ(ended, (std::vector<S>{S::Angry}));
        }
    }
}

TEST(SingleAnimationEnd, HidesTheOwnerAndShowsTheUsedItemsParts) {
    SequenceSetup s;
    auto& part = s.w.scene().CreateObject("Cushion");
    // Starts inactive, so finding it active later proves that the end of the animation switched it
    // on. The controller is linked to the item only through the routine's ActiveActionItem.
    part.SetActive(false);
    s.item->ChildRenderers = {&part};
    auto* angry = s.c->GetAnimation(S::Angry);
    angry->HideOwnerOnAnimationEnd = true;
    angry->ShowChildRenderersOnEnd = true;
    s.c->PlaySingleAnimation(S::Angry);
    s.w.Frame(2);
    EXPECT_TRUE(s.c->Hidden);
    EXPECT_TRUE(part.activeSelf()) << "Grumbold's used item shows its part again";
}

TEST(InfiniteLoop, LoopsUntilToldToEndOnce) {
    SequenceSetup s(false);
    s.c->GetAnimation(S::Angry)->InfiniteLoop = true;
    s.c->PlaySingleAnimation(S::Angry);
    // Six passes are three rounds of the two cells.
    s.w.Frame(6);
    EXPECT_EQ(s.c->AnimState(), S::Angry) << "a single infinite loop restarts";
    // Lets the animation end after its current round. Both flags have to be clear afterwards, or
    // the next Angry would end too instead of looping.
    s.c->SetIgnoreInfiniteLoopOnce();
    s.w.Frame(2);
    EXPECT_EQ(s.c->AnimState(), S::Stand_Down) << "ends once";
    EXPECT_FALSE(s.c->IgnoreInfiniteLoop);
    EXPECT_FALSE(s.c->IgnoreInfiniteLoopOnce);
    s.c->PlaySingleAnimation(S::Angry);
    s.w.Frame(6);
    EXPECT_EQ(s.c->AnimState(), S::Angry) << "and loops again afterwards";
}

namespace {

class FakeZorna : public Pawn {
public:
    PawnRole Role() const override { return PawnRole::Zorna; }
};

}  // namespace

TEST(SequenceRules, ZornaKeepsSleepingOnHerTowel) {
    AnimationWorld w(1.0 / 8);
    auto& go = w.scene().CreateObject("Zorna");
    auto* zorna = go.AddComponent<FakeZorna>();
    auto* c = go.AddComponent<PawnAnimationController>();
    c->BaseAnimationPath = AnimationWorld::Base;
    zorna->AnimController = c;
    // TowelSleep is set up just like TowelLaydown, and the test never asks for a loop; the
    // InfiniteLoop found below is set by the sequence rule for this pawn.
    for (S s : {S::TowelLaydown, S::TowelSleep}) c->Animations.push_back(Anim(s, T::Single, 8, 0, 1));
    c->Animations.push_back(Anim(S::Stand_Down, T::Looping, 8, 0, 1));
    auto* referee = w.scene().CreateObject("GameInfo").AddComponent<testsupport::FakeReferee>();
    referee->zorna = zorna;
    IGameInfo::SetCurrent(referee);
    auto* routine = w.scene().CreateObject("Routine").AddComponent<FakeRoutine>();
    w.Frame();
    c->ActionManager = routine;

    c->PlayAnimationSequence(std::make_shared<std::vector<S>>(std::vector<S>{S::TowelLaydown, S::TowelSleep}));
    w.Frame(2);
    ASSERT_EQ(c->AnimState(), S::TowelSleep);
    EXPECT_TRUE(c->CurrentAnimation->InfiniteLoop);
    // Ten passes would finish the two cells five times over, and a sequence that had ended would
    // have sent the routine a stop.
    w.Frame(10);
    EXPECT_EQ(c->AnimState(), S::TowelSleep) << "the last element loops for good";
    EXPECT_TRUE(routine->stops.empty());
}
