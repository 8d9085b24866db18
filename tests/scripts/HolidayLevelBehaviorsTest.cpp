#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptWorld.h"
#include "../support/TestAnimation.h"

#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/items/TrickItem.h"
#include "game/routine/RoutineActionUse.h"
#include "game/scripts/Level204Behavior.h"
#include "game/scripts/Level204ZornaBehavior.h"
#include "game/scripts/ParrotLedgeBehavior.h"
#include "game/scripts/ParrotLedgeFallBehavior.h"
#include "game/scripts/ParrotLedgeJumpBehavior.h"

namespace {

using scripttest::ScriptWorld;

zdr::PawnAnimationController* GiveController(zdr::Pawn* pawn) {
    auto* c = pawn->gameObject().AddComponent<zdr::PawnAnimationController>();
    pawn->AnimController = c;
    return c;
}

// Late in a game (minutes of play behind him) a jump still starts at the
// ledge: the drop is measured from the jump's own start, so he comes down
// over the following frames instead of landing in the first one.
TEST(ParrotLedgeJumpBehavior, TheLandingIsMeasuredFromTheJumpNotFromTheGame) {
    ScriptWorld w;
    auto* b = w.grumbold->gameObject().AddComponent<zdr::ParrotLedgeJumpBehavior>();
    b->Grumbold = w.grumbold;
    b->LandingPoint = {2, -3, 0};
    w.Frame(600);  // twelve seconds of play
    w.grumbold->SetPosition({-1, 1, 0});
    b->PlayAnimation("CliffJump");
    b->OnAdvanceFrame(12);
    EXPECT_FLOAT_EQ(w.grumbold->position().x, -1) << "before the drop frame he stays on the ledge";
    b->OnAdvanceFrame(13);
    EXPECT_LT(w.grumbold->position().y, 1.01f);
    EXPECT_GT(w.grumbold->position().y, 0.5f) << "the first frame of the drop is a small step";
    int frames = 0;
    while (w.grumbold->position().y > -3 && frames < 300) {
        w.Frame();
        b->OnAdvanceFrame(14 + frames++);
    }
    EXPECT_FLOAT_EQ(w.grumbold->position().y, -3) << "he lands on the landing point";
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 150);
    // Another animation ends the jump: no more dropping.
    b->PlayAnimation("Stand_Down");
    w.grumbold->SetPosition({0, 0, 0});
    b->OnAdvanceFrame(20);
    EXPECT_FLOAT_EQ(w.grumbold->position().y, 0);
}

TEST(ParrotLedgeFallBehavior, FallsFromItsStartIndexOnly) {
    ScriptWorld w;
    auto* b = w.grumbold->gameObject().AddComponent<zdr::ParrotLedgeFallBehavior>();
    b->Grumbold = w.grumbold;
    w.Frame(300);
    w.grumbold->SetPosition({0, 0, 0});
    b->PlayAnimation("CliffCrash");
    w.Frame(50);
    b->OnAdvanceFrame(39);
    EXPECT_FLOAT_EQ(w.grumbold->position().x, 0);
    b->OnAdvanceFrame(40);
    EXPECT_GT(w.grumbold->position().x, 0.5f) << "a second into the crash he drops a second's way";
    EXPECT_LT(w.grumbold->position().x, 1.5f);
}

// The cigar box's way out is written when its trick state changes, not at
// every animation start: an exit a level changes later stays.
TEST(ParrotLedgeJumpBehavior, TheCigarBoxExitsFollowItsTrickState) {
    ScriptWorld w;
    auto* box = w.grumbold->gameObject().scene().CreateObject("CigarBox").AddComponent<zdr::TrickItem>();
    box->GrumboldUseExitDelta = {5, 5, 7};
    auto* b = w.grumbold->gameObject().AddComponent<zdr::ParrotLedgeJumpBehavior>();
    b->CigarBox = box;
    b->PlayAnimation("Stand_Down");
    EXPECT_FLOAT_EQ(box->GrumboldUseExitDelta.y, -0.2f);
    EXPECT_FLOAT_EQ(box->GrumboldUseExitDelta.z, 7) << "depth is never touched";
    box->GrumboldUseExitDelta.x = 3;
    b->PlayAnimation("Walk_Left");
    EXPECT_FLOAT_EQ(box->GrumboldUseExitDelta.x, 3) << "unchanged state, nothing written";
    box->Tricked = true;
    b->PlayAnimation("Walk_Left");
    EXPECT_FLOAT_EQ(box->GrumboldUseExitDelta.x, -0.4f);
    EXPECT_FLOAT_EQ(box->GrumboldUseItemExitDelta.x, 0.8f);
    box->Tricked = false;
    b->PlayAnimation("Walk_Left");
    EXPECT_FLOAT_EQ(box->GrumboldUseExitDelta.x, 0);
}

TEST(ParrotLedgeJumpBehavior, TheBullComesBackAfterTheBenchAndTheBoatGoes) {
    ScriptWorld w;
    auto* b = w.grumbold->gameObject().AddComponent<zdr::ParrotLedgeJumpBehavior>();
    b->Bull = w.fridge;
    b->Boat = w.cupboard;
    b->PlayAnimation("BenchCrash");
    EXPECT_TRUE(w.fridge->IsHidden);
    b->PlayAnimation("AngryHard");
    EXPECT_FALSE(w.fridge->IsHidden);
    b->PlayAnimation("CliffBoatCrash");
    EXPECT_FALSE(w.cupboard->gameObject().activeSelf());
}

// Walking to the ledge puts him up on it in front of the fence; walking on
// to the throne after his jump puts him down at its foot as he was.
TEST(ParrotLedgeBehavior, UpOnTheLedgeAndDownAtTheThrone) {
    ScriptWorld w;
    auto* ledge = w.fridge;
    auto* throne = w.cupboard;
    auto* b = w.grumbold->gameObject().AddComponent<zdr::ParrotLedgeBehavior>();
    b->ParrotLedge = ledge;
    b->AztecThrone = throne;
    b->Grumbold = w.grumbold;
    b->LedgeStartLocation = {-2, 2, 0};
    b->LedgeEndLocation = {3, -1, 0};
    b->LedgeHeightDelta = 0.4f;
    GiveController(w.grumbold);
    w.grumbold->PlayerHeightDelta = 0.1f;
    auto action = [&](zdr::Item* item) {
        auto* a = w.grumbold->gameObject().AddComponent<zdr::RoutineActionUse>();
        a->Item = item;
        return a;
    };
    zdr::RoutineAction* toLedge = action(ledge);
    zdr::RoutineAction* toThrone = action(throne);
    b->OnMoveToRoutineAction(toLedge);
    EXPECT_FLOAT_EQ(w.grumbold->position().x, -2);
    EXPECT_FLOAT_EQ(w.grumbold->PlayerHeightDelta, 0.4f);
    EXPECT_EQ(w.grumbold->AnimController->AnimationGUIDepth, 16);
    // Not from the ledge: walking to the throne leaves him where he is.
    b->OnStartRoutineAction(toThrone);
    b->OnMoveToRoutineAction(toThrone);
    EXPECT_FLOAT_EQ(w.grumbold->position().x, -2);
    b->OnStartRoutineAction(toLedge);
    b->OnMoveToRoutineAction(toThrone);
    EXPECT_FLOAT_EQ(w.grumbold->position().x, 3);
    EXPECT_FLOAT_EQ(w.grumbold->PlayerHeightDelta, 0.1f);
    EXPECT_EQ(w.grumbold->AnimController->AnimationGUIDepth, 18);
    // A move-only walk has no item: nothing happens.
    b->OnMoveToRoutineAction(action(nullptr));
    EXPECT_FLOAT_EQ(w.grumbold->position().x, 3);
}

// The kart: the greased pull moves Zorna a step, fear shows the kart and
// steps him back at the next animation; the crashed vase spills the
// tricked necklace on its next frame 1.
TEST(Level204Behavior, KartStepsAndTheNecklace) {
    ScriptWorld w;
    auto* zorna = w.grumbold->gameObject().scene().CreateObject("Zorna").AddComponent<zdr::Pawn>();
    auto* jade = w.grumbold->gameObject().scene().CreateObject("JadeNeckless").AddComponent<zdr::TrickItem>();
    auto* b = w.grumbold->gameObject().AddComponent<zdr::Level204Behavior>();
    b->Zorna = zorna;
    b->Grumbold = w.grumbold;
    b->Kart = w.fridge;
    b->JadeNeckless = jade;
    w.grumbold->SetPosition({4, 0, 0});
    b->PlayAnimation("CartPullGrease");
    EXPECT_FLOAT_EQ(zorna->position().x, -1);
    w.fridge->SetObjectHidden(true);
    b->PlayAnimation("WaitInFear");
    EXPECT_FALSE(w.fridge->IsHidden);
    EXPECT_FLOAT_EQ(w.grumbold->position().x, 4);
    b->PlayAnimation("Stand_Down");
    EXPECT_FLOAT_EQ(w.grumbold->position().x, 3);
    b->PlayAnimation("VaseCrash");
    EXPECT_FALSE(b->IsJadeNecklessTricked) << "an untricked vase spills nothing";
    jade->Tricked = true;
    b->PlayAnimation("VaseCrashLong");
    EXPECT_TRUE(b->IsJadeNecklessTricked);
    b->OnAdvanceFrame(2);
    EXPECT_TRUE(b->IsJadeNecklessTricked);
    b->OnAdvanceFrame(1);
    EXPECT_FALSE(b->IsJadeNecklessTricked);
    // Without Zorna the pull moves nobody.
    b->Zorna = nullptr;
    b->PlayAnimation("CartPullGrease");
}

// Zorna after her hit: held by her kart at the next animation, and free
// again at the animation after Grumbold has started mending.
TEST(Level204ZornaBehavior, SheWaitsByTheKartUntilHeMendsIt) {
    ScriptWorld w;
    auto& go = w.grumbold->gameObject().scene().CreateObject("Zorna");
    auto* zorna = go.AddComponent<scripttest::Neighbour>();
    zorna->manager = go.AddComponent<zdr::ActionManager>();
    GiveController(zorna);
    zdr::PawnAnimationController* his = GiveController(w.grumbold);
    his->Animations.push_back(testsupport::FourFrameAnimation(zdr::AnimationState::FixMid, zdr::AnimationType::Looping));
    auto* b = go.AddComponent<zdr::Level204ZornaBehavior>();
    b->Zorna = zorna;
    b->Grumbold = w.grumbold;
    b->ZornaPos = {-4, -3, 0};
    w.Frame();
    b->PlayAnimation("HitPawn");
    EXPECT_FALSE(zorna->manager->Frozen);
    b->PlayAnimation("Stand_Down");
    EXPECT_TRUE(zorna->manager->Frozen);
    EXPECT_FLOAT_EQ(zorna->position().x, -4);
    EXPECT_TRUE(b->ZornaKartReady);
    b->Update();
    EXPECT_TRUE(b->ZornaKartReady) << "he has not started mending";
    his->PlayLoopingAnimation(zdr::AnimationState::FixMid);
    b->Update();
    EXPECT_TRUE(b->GoBackToKart);
    b->PlayAnimation("Walk_Left");
    EXPECT_FALSE(zorna->manager->Frozen);
}

}  // namespace
