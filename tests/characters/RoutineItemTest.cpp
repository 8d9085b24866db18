/*
 * Checks how items and Grumbold's routine work on each other: using an item can end his action,
 * his sequence steps can hide and show an item, and an item can call him by alarm. FakeRoutine
 * takes the place of the action manager in the first two tests, telling the items which one he is
 * busy with and counting the stops. The alarm test uses a real ActionManager instead, because the
 * alarm is answered through an action.
 */
#include <gtest/gtest.h>

#include "ItemWorld.h"
#include "game/animation/AnimationRoutineLink.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"

namespace {

using itemtest::ItemWorld;
using itemtest::Seq;
using zdr::AnimationState;

// Grumbold's routine as the items see it: the item of its action, its
// progress, and the stops asked of it.
class FakeRoutine : public zdr::Actor, public zdr::AnimationRoutineLink {
public:
    engine::Ref<zdr::Actor> item;
    int startIndex = 0;
    int stops = 0;
    zdr::Actor* ActiveActionItem() const override { return item.get(); }
    void StopCurrentAction(bool) override { ++stops; }
    void RunToHitPawn(zdr::Pawn*) override {}
    int StartIndex() const override { return startIndex; }
};

// Hands out the fake where the game asks Grumbold for his action manager.
class RoutineGrumbold : public zdr::Grumbold {
public:
    engine::Ref<FakeRoutine> routine;
    zdr::Actor* GetActionManager() override { return routine.get(); }
};

// The base is built first, so the member initialisers can already use its scene. The constructor
// then ties the routine to both the neighbour and his animation controller, as the two are asked
// separately.
struct RoutineWorld : ItemWorld {
    RoutineGrumbold* neighbour = AddCharacter<RoutineGrumbold>("Neighbour", {2, 0, 0});
    FakeRoutine* routine = scene().CreateObject("Routine").AddComponent<FakeRoutine>();
    RoutineWorld() {
        neighbour->routine = routine;
        neighbour->AnimController->ActionManager = routine;
    }
};

TEST(RoutineItems, APrimeWithoutAnimationEndsGrumboldsActionAndTheValveWaitsForItsRoutine) {
    RoutineWorld world;
    zdr::Item& lamp = world.AddItem("Lamp");
    lamp.GrumboldUseTogglesPrime = true;
    zdr::Item& valve = world.AddItem("ValveMain");
    valve.GrumboldUseTogglesPrime = true;
    // Search and PeepStart only serve to tell the two sequences apart by the state he plays.
    valve.GrumboldPrimeAnimation = Seq({AnimationState::Search});
    valve.GrumboldUnprimeAnimation = Seq({AnimationState::PeepStart});
    world.Begin();
    EXPECT_TRUE(lamp.Use(world.neighbour));
    EXPECT_TRUE(lamp.Primed);
    // With no animation to wait for, the use is over at once and the action is stopped exactly
    // once.
    EXPECT_EQ(world.routine->stops, 1);

    // Early in his routine the closed main valve plays the unprime sequence.
    EXPECT_TRUE(valve.Use(world.neighbour));
    EXPECT_EQ(world.neighbour->AnimController->AnimState(), AnimationState::PeepStart);
    valve.SetPrimed(false);
    // The valve is closed as before, so only the later index makes him play the prime sequence
    // now.
    world.routine->startIndex = 4;
    EXPECT_TRUE(valve.Use(world.neighbour));
    EXPECT_EQ(world.neighbour->AnimController->AnimState(), AnimationState::Search);
    EXPECT_EQ(valve.CurrentAnimationSequence, zdr::AnimationSequenceState::GrumboldPrimed);
}

TEST(RoutineItems, TheItemHidesAndShowsItselfAsGrumboldsSequenceSteps) {
    RoutineWorld world;
    zdr::Item& cake = world.AddItem("Cake");
    cake.GrumboldUseAnimation = Seq({AnimationState::Search, AnimationState::PeepStart, AnimationState::Hello});
    cake.EnableAnimIndexControl = true;
    zdr::AnimationSequenceControl control;
    control.AnimationSequence = zdr::AnimationSequenceState::GrumboldUse;
    control.HideObjectOnStartIndex = true;
    control.ShowObjectOnLastIndex = true;
    control.AnimationStartIndex = 0;
    control.AnimationLastIndex = 1;
    cake.AnimationsToControl = {control};
    // The cake follows the steps only while it is the item of the current action.
    world.routine->item = &cake;
    world.Begin();
    ASSERT_TRUE(cake.Use(world.neighbour));
    // The index is already 1 right after the use, so a start index of 0 hides the cake at once,
    // and a last index of 1 shows it when the index reaches 2.
    EXPECT_EQ(cake.CurrentSequenceIndex, 1);
    EXPECT_TRUE(cake.IsHidden) << "hidden as the first element starts";
    // The limit of 100 frames turns a sequence that does not advance into a failed check instead
    // of an endless loop.
    for (int i = 0; i < 100 && cake.CurrentSequenceIndex < 2; ++i) world.Frame();
    EXPECT_EQ(cake.CurrentSequenceIndex, 2);
    EXPECT_FALSE(cake.IsHidden) << "shown as the element after the last one starts";

    // Another item's sequence steps leave it alone.
    cake.SetObjectHidden(true);
    world.routine->item = nullptr;
    for (int i = 0; i < 100 && world.neighbour->AnimController->AnimState() != AnimationState::Hello; ++i)
        world.Frame();
    EXPECT_TRUE(cake.IsHidden);
}

TEST(RoutineItems, AnObjectHeldUpRaisesTheAlarmAfterItsActionAndNotAgainTooSoon) {
    ItemWorld world;
    zdr::Item& parrot = world.AddItem("Parrot");
    zdr::Item& cage = world.AddItem("Cage");
    parrot.CauseAlarm = true;
    parrot.CauseAlarmInterval = 2;
    parrot.ActionDuration = 0.5f;
    parrot.DirectUse = AnimationState::WhatsUp;
    parrot.AlarmItem = &cage;
    // Grumbold answers alarms with his routine's alarm action.
    engine::GameObject& g = world.grumbold->gameObject();
    auto* manager = g.AddComponent<zdr::ActionManager>();
    manager->Owner = world.grumbold;
    world.grumbold->ActionManager = manager;
    auto* answer = g.AddComponent<zdr::RoutineActionUse>();
    world.grumbold->AlarmAction = answer;
    world.Begin();
    world.Frame(150);  // 3 s: the first alarm is due at once
    EXPECT_FALSE(parrot.OnIconPressed()) << "the use-with tooltip does not go on";
    EXPECT_EQ(world.PrankoAnim(), AnimationState::WhatsUp);
    // Pressing the icon only starts the action; the alarm waits until its 0.5 s are over, which
    // the next 30 frames (0.6 s) cover.
    EXPECT_FALSE(answer->Item);
    world.Frame(30);
    EXPECT_EQ(answer->Item.get(), &cage);
    // Cleared so that a second alarm would show. The next press comes well within the interval of
    // 2 s, so none may follow.
    answer->Item = nullptr;
    EXPECT_FALSE(parrot.OnIconPressed());
    world.Frame(30);
    EXPECT_FALSE(answer->Item) << "within the interval";

    world.pranko->IsWarping = true;
    EXPECT_TRUE(parrot.OnIconPressed()) << "going through a door he holds it quietly";
}

}  // namespace
