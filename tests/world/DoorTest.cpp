/*
 * Checks how a door lets a pawn through: it remembers the pawn, plays an enter or leave animation,
 * tells the pawn when that ends, then forgets it and goes back to idle. The tests cover doors with
 * a working controller, with none, and with animations that are missing or broken, because a pawn
 * must come out in each case. MakeDoor builds and starts a small scene around one door, and the
 * recording pawns note the calls they get.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/world/Pawn.h"
#include "game/world/Door.h"
#include "game/world/IPrankoUseRules.h"
#include "WorldFixture.h"

using zdr::AnimationState;
using zdr::Door;
using zdr::ItemAnimationController;
using zdr::ItemAnimationInstance;
using S = zdr::ItemAnimationState;

namespace {

// Records the door's hand-over calls and what the door said while making them.
class RecordingPawn : public zdr::Pawn {
public:
    std::vector<std::string> calls;
    // Tells whether the door still counted this pawn as passing when it made its latest call; each
    // call overwrites it.
    bool passingDuringCall = false;
    void OnDoorEnterAnimationFinished(Door* door) override { Record("enter", door); }
    void OnDoorLeaveAnimationFinished(Door* door) override { Record("leave", door); }

private:
    void Record(const char* what, Door* door) {
        // An entry reads "enter KitchenDoor", or "enter none" for a null door.
        calls.push_back(std::string(what) + " " + (door ? door->gameObject().name() : "none"));
        passingDuringCall = door && door->PassingPawn.get() == this;
    }
};

// One frame on a sheet of one cell, the smallest animation that is valid; a test further down
// breaks it one field at a time.
ItemAnimationInstance Anim(S name, zdr::AnimationType type) {
    ItemAnimationInstance a;
    a.Name = name;
    a.Type = type;
    a.FrameRate = 10;
    a.StartFrame = a.EndFrame = 0;
    a.SheetColumns = a.SheetRows = 1;
    return a;
}

class DoorTest : public worldtest::WorldFixture {
protected:
    // A door, with an animation controller holding `animations` when `withController`.
    Door* MakeDoor(bool withController, std::vector<ItemAnimationInstance> animations = {}) {
        auto scene = std::make_unique<engine::Scene>("T");
        auto& go = scene->CreateObject("KitchenDoor");
        Door* door = go.AddComponent<Door>();
        door->PrankoEnterAnimation = S::PrankoDoorLeftEnter;
        door->PrankoLeaveAnimation = S::PrankoDoorLeftLeave;
        // TVOn is no door animation, and Zorna's leave animation is left unset;
        // OnlyDoorAnimationsHandOver depends on both.
        door->ZornaEnterAnimation = S::TVOn;
        door->IdleAnimation = S::DoorLeft;
        door->AlternateIdleAnimation = S::DoorLeftClosed;
        // The controller sits on a child object and is not given to the door here; tests read
        // door->AnimController after Play and expect it to be found by then.
        if (withController)
            scene->CreateObject("Anim", &go).AddComponent<ItemAnimationController>()->Animations = std::move(animations);
        // The pawns are inactive: direct calls only, no steps of their own.
        auto& pawns = scene->CreateObject("Pawns");
        // Switched off before the pawns are added below it, so they are never active, not even for
        // a moment.
        pawns.SetActive(false);
        pranko = scene->CreateObject("Pranko", &pawns).AddComponent<RecordingPawn>();
        zorna = scene->CreateObject("Zorna", &pawns).AddComponent<RecordingPawn>();
        // Must be made before Play to catch its messages, and ends with this function, so captures
        // made later in a test hold only what follows.
        engine::LogCapture quiet;  // the test animations have no sheets to load
        Play(std::move(scene));
        return door;
    }
    static std::vector<ItemAnimationInstance> DoorAnimations() {
        // The enter animation must stay first, because a test below breaks the entry at index 0.
        // Passing animations are single so that they end; idle ones loop.
        return {Anim(S::PrankoDoorLeftEnter, zdr::AnimationType::Single),
                Anim(S::PrankoDoorLeftLeave, zdr::AnimationType::Single),
                Anim(S::DoorLeft, zdr::AnimationType::Looping), Anim(S::DoorLeftClosed, zdr::AnimationType::Looping)};
    }

    // Both point into the scene of the latest MakeDoor call, so a test that makes a second door
    // gets new pawns with empty records.
    RecordingPawn* pranko = nullptr;
    RecordingPawn* zorna = nullptr;
};

using Calls = std::vector<std::string>;

// Stands in for the items' use rules: answers `allow` and notes who asked.
struct AnsweringRules : zdr::IPrankoUseRules {
    bool allow = false;
    std::vector<std::pair<zdr::Item*, zdr::Pawn*>> asked;
    bool CanPrankoUse(zdr::Item& item, zdr::Pawn* pawn) override {
        asked.emplace_back(&item, pawn);
        return allow;
    }
};

// A door and a plain item reach Pranko's use rules only through what is
// installed; a locked door answers by itself.
TEST_F(DoorTest, PrankosUseCheckAsksTheInstalledRules) {
    struct Case {
        const char* what;
        bool door, locked, install, allow;
        bool expected, asked;
    };
    const Case cases[] = {
        {"plain item, no rules", false, false, false, false, false, false},
        {"plain item, rules allow", false, false, true, true, true, true},
        {"plain item, rules refuse", false, false, true, false, false, true},
        {"open door, no rules", true, false, false, false, false, false},
        {"open door, rules allow", true, false, true, true, true, true},
        {"locked door, rules allow", true, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Door* door = MakeDoor(false);
        zdr::Item* item = door;
        // The plain item is added to the door's scene, which is already running.
        if (!c.door) item = door->gameObject().scene().CreateObject("Chair").AddComponent<zdr::Item>();
        door->Locked = c.locked;
        AnsweringRules rules;
        rules.allow = c.allow;
        zdr::IPrankoUseRules::Install(c.install ? &rules : nullptr);
        const bool answer = item->CanPrankoUse(pranko);
        // Uninstalled before the checks: a failing ASSERT leaves the test at once, and the
        // installed pointer would then outlive the local rules object.
        zdr::IPrankoUseRules::Install(nullptr);
        EXPECT_EQ(answer, c.expected);
        if (c.asked) {
            // Exactly one question, about this very item and pawn; a second one would mean the
            // rules are asked twice for one use.
            ASSERT_EQ(rules.asked.size(), 1u);
            EXPECT_EQ(rules.asked[0].first, item);
            EXPECT_EQ(rules.asked[0].second, pranko);
        } else {
            EXPECT_TRUE(rules.asked.empty());
        }
    }
}

TEST_F(DoorTest, WithoutControllerThePawnIsHandedOverWithinTheCall) {
    Door* door = MakeDoor(false);
    // With no animation to wait for, the pawn is called before this returns. It still sees itself
    // as passing during the call, and the door is free again afterwards.
    door->PlayPrankoEnterAnimation(pranko);
    EXPECT_EQ(pranko->calls, Calls{"enter KitchenDoor"});
    EXPECT_TRUE(pranko->passingDuringCall);
    EXPECT_FALSE(door->PassingPawn);

    door->PlayPrankoLeaveAnimation(pranko);
    EXPECT_EQ(pranko->calls, (Calls{"enter KitchenDoor", "leave KitchenDoor"}));
    EXPECT_FALSE(door->PassingPawn);
}

TEST_F(DoorTest, OnlyDoorAnimationsHandOver) {
    Door* door = MakeDoor(false);
    door->PlayZornaEnterAnimation(zorna);  // TVOn: not a door animation
    door->PlayZornaLeaveAnimation(zorna);  // NONE
    EXPECT_EQ(zorna->calls, Calls{});
    // A pawn kept here with no animation end to come would block the door for everyone else.
    EXPECT_FALSE(door->PassingPawn);
}

TEST_F(DoorTest, EveryEnterAndLeaveAnimationIsRecognised) {
    const S enter[] = {S::PrankoDoorBackEnter,   S::PrankoDoorLeftEnter,   S::PrankoDoorRightEnter,
                       S::GrumboldDoorBackEnter, S::GrumboldDoorLeftEnter, S::GrumboldDoorRightEnter,
                       S::MotherDoorBackEnter,   S::MotherDoorLeftEnter,   S::MotherDoorRightEnter};
    const S leave[] = {S::PrankoDoorBackLeave,   S::PrankoDoorLeftLeave,   S::PrankoDoorRightLeave,
                       S::GrumboldDoorBackLeave, S::GrumboldDoorLeftLeave, S::GrumboldDoorRightLeave,
                       S::MotherDoorBackLeave,   S::MotherDoorLeftLeave,   S::MotherDoorRightLeave};
    // The three arrays go together by index, and each leave value is the enter value plus one:
    // MotherDoorBackEnter is 209 and MotherDoorBackLeave 210. Change the order of one and the
    // others must follow.
    const int enterValues[] = {3, 5, 7, 9, 11, 13, 209, 211, 213};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(static_cast<int>(enter[i]), enterValues[i]);
        EXPECT_EQ(static_cast<int>(leave[i]), enterValues[i] + 1);
        EXPECT_TRUE(Door::IsEnterAnimation(enter[i]));
        EXPECT_FALSE(Door::IsLeaveAnimation(enter[i]));
        EXPECT_TRUE(Door::IsLeaveAnimation(leave[i]));
        EXPECT_FALSE(Door::IsEnterAnimation(leave[i]));
    }
    // DoorBack has a door in its name but is neither an enter nor a leave animation, so a match on
    // names or on a wide range of values would fail here.
    for (S other : {S::NONE, S::TVOn, S::CakeLit, S::DoorBack, S::PigOutIdle}) {
        EXPECT_FALSE(Door::IsEnterAnimation(other));
        EXPECT_FALSE(Door::IsLeaveAnimation(other));
    }
}

TEST_F(DoorTest, WithControllerTheHandOverWaitsForTheAnimationsEnd) {
    Door* door = MakeDoor(true, DoorAnimations());
    ItemAnimationController* anim = door->AnimController.get();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->IsPlaying(S::DoorLeft)) << "idle after start";

    door->PlayPrankoEnterAnimation(pranko);
    // The animation has only begun, so the pawn has heard nothing yet.
    EXPECT_EQ(pranko->calls, Calls{});
    EXPECT_TRUE(anim->enabled());
    EXPECT_TRUE(anim->IsPlaying(S::PrankoDoorLeftEnter));
    // A door is busy only for others: the pawn on its way through does not count as an obstacle to
    // itself.
    EXPECT_TRUE(door->IsOtherPawnPassing(zorna));
    EXPECT_FALSE(door->IsOtherPawnPassing(pranko));

    anim->StopSingleAnimation();  // the single animation has run out
    // The end of the animation sets off the whole chain within the call above: the pawn is told
    // while it still counts as passing, then the door lets go of it and returns to idle. No scene
    // update is needed.
    EXPECT_EQ(pranko->calls, Calls{"enter KitchenDoor"});
    EXPECT_TRUE(pranko->passingDuringCall);
    EXPECT_FALSE(door->PassingPawn);
    EXPECT_FALSE(door->IsOtherPawnPassing(zorna));
    EXPECT_TRUE(anim->enabled());
    EXPECT_TRUE(anim->IsPlaying(S::DoorLeft)) << "back to idle";
}

TEST_F(DoorTest, WithoutIdleAnimationTheControllerIsSwitchedOffAfterPassing) {
    Door* door = MakeDoor(true, DoorAnimations());
    // Set after the scene has started, so what it prevents here is the return to idle once the
    // pawn is through. With nothing left to show, the controller is switched off.
    door->IgnoreIdleAnimation = true;
    door->PlayPrankoLeaveAnimation(pranko);
    door->AnimController->StopSingleAnimation();
    EXPECT_EQ(pranko->calls, Calls{"leave KitchenDoor"});
    EXPECT_FALSE(door->AnimController->enabled());
}

TEST_F(DoorTest, AnAnimationTheControllerLacksHandsOverAtOnce) {
    // Only the idle look is there, so the enter animation cannot be found. The pawn is then handed
    // over within the call, unlike with a broken animation, where it waits for the next step.
    Door* door = MakeDoor(true, {Anim(S::DoorLeft, zdr::AnimationType::Looping)});
    engine::LogCapture log;
    door->PlayPrankoEnterAnimation(pranko);
    EXPECT_EQ(pranko->calls, Calls{"enter KitchenDoor"});
    EXPECT_FALSE(door->PassingPawn);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no single animation PrankoDoorLeftEnter"));
}

TEST_F(DoorTest, AnAnimationThatCannotPlayHandsOverOnTheNextStep) {
    // Each breaks the enter animation in its own way; the error is reported
    // once, and the pawn must still come out of the door.
    const std::vector<std::function<void(ItemAnimationInstance&)>> faults = {
        [](ItemAnimationInstance& a) { a.SheetColumns = 0; },
        [](ItemAnimationInstance& a) { a.FrameRate = 0; },
        [](ItemAnimationInstance& a) { a.EndFrame = 5; },
    };
    for (const auto& fault : faults) {
        auto animations = DoorAnimations();
        // Each fault hits the enter animation: a sheet with no columns has no cells, a rate of 0
        // never moves on, and end frame 5 lies beyond the single cell of a 1 by 1 sheet.
        fault(animations[0]);
        Door* door = MakeDoor(true, animations);
        engine::LogCapture log;
        door->PlayPrankoEnterAnimation(pranko);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "it does not play"));
        // The hand-over comes with this first update; the second one below shows that it is not
        // repeated.
        scene_->Update();
        EXPECT_EQ(pranko->calls, Calls{"enter KitchenDoor"});
        EXPECT_FALSE(door->PassingPawn) << "the door is free for the next pawn";
        EXPECT_TRUE(door->AnimController->IsPlaying(S::DoorLeft)) << "back to idle";
        scene_->Update();
        EXPECT_EQ(pranko->calls, Calls{"enter KitchenDoor"}) << "handed over once";
    }
}

TEST_F(DoorTest, AnEnterEndWithNobodyPassingStillReturnsToIdle) {
    Door* door = MakeDoor(true, DoorAnimations());
    // Started on the controller directly, so the door never learned of a passing pawn.
    door->AnimController->PlaySingleAnimation(S::PrankoDoorLeftEnter);
    // The end is reported by hand. The answer is false with nobody to hand over, yet the door must
    // not stay stuck on the last enter frame.
    EXPECT_FALSE(door->OnAnimationEnded(S::PrankoDoorLeftEnter));
    EXPECT_TRUE(door->AnimController->IsPlaying(S::DoorLeft));
    EXPECT_EQ(pranko->calls, Calls{});
}

TEST_F(DoorTest, UnlockSwitchesToTheAlternateIdleOnlyOnALockedDoor) {
    Door* open = MakeDoor(true, DoorAnimations());
    // A door that was never locked must keep its usual idle look, so unlocking it changes nothing.
    open->Unlock();
    EXPECT_FALSE(open->UseAlternateIdleAnimation);
    EXPECT_TRUE(open->AnimController->IsPlaying(S::DoorLeft));

    Door* locked = MakeDoor(true, DoorAnimations());
    // Locked only after the start, so the door still shows DoorLeft until Unlock, which changes
    // the look at once, with no update in between.
    locked->Locked = true;
    locked->Unlock();
    EXPECT_FALSE(locked->Locked);
    EXPECT_TRUE(locked->UseAlternateIdleAnimation);
    EXPECT_TRUE(locked->AnimController->IsPlaying(S::DoorLeftClosed));
}

TEST_F(DoorTest, ALockedDoorRefusesPrankoWhoStandsFacingDown) {
    Door* door = MakeDoor(false);
    // The pawns are inactive and the scene has already started, so the controller is connected to
    // Pranko by hand below.
    auto& go = pranko->gameObject().scene().CreateObject("PrankoAnim", &pranko->gameObject());
    auto* anim = go.AddComponent<zdr::PawnAnimationController>();
    zdr::PawnAnimationInstance stand;
    stand.Name = AnimationState::Stand_Down;
    stand.Type = zdr::AnimationType::Looping;
    stand.FrameRate = 10;
    stand.StartFrame = stand.EndFrame = 0;
    stand.SheetColumns = stand.SheetRows = 1;
    anim->Animations.push_back(stand);
    pranko->AnimController = anim;
    door->Locked = true;
    // Asking has a side effect: a locked door also puts Pranko into Stand_Down as it refuses him,
    // and it does so with no use rules installed.
    EXPECT_FALSE(door->CanPrankoUse(pranko));
    EXPECT_TRUE(anim->IsPlaying(AnimationState::Stand_Down));
}

TEST_F(DoorTest, DisableOnStartSwitchesTheDoorOff) {
    // Built without MakeDoor, which starts the scene before it returns; this flag has to be set
    // before the start.
    auto scene = std::make_unique<engine::Scene>("T");
    auto& go = scene->CreateObject("Hidden");
    go.AddComponent<Door>()->DisableOnStart = true;
    engine::Scene& s = Play(std::move(scene));
    // The object is switched off but stays in the scene, where Find still reaches it by name.
    EXPECT_FALSE(s.Find("Hidden")->activeSelf());
}

}  // namespace
