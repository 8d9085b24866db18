/*
 * Checks how Mother's naps and Grumbold's routine steer each other through their behaviour
 * components. A test builds a Nap, a headless scene with both pawns, a pistol and a sofa, then
 * calls PlayAnimation, OnAdvanceFrame or OnAnimationSequenceEnded on a behaviour by hand instead
 * of letting the pawns act. The effect is read from the other pawn's animation controller or from
 * the use lists on the items. Where a behaviour depends on the item in use, At() has to put the
 * pawn there first. Events are class-wide, so a Nap resets class state when it is built and when
 * it goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/TestAnimation.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "game/animation/PawnAnimationController.h"
#include "game/hud/ProgressBar.h"
#include "game/items/TrickItem.h"
#include "game/level/GameInfo.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/scripts/GrumboldMotherBehaviour.h"
#include "game/scripts/Level206MotherBehavior.h"
#include "game/scripts/Level207MotherBehavior.h"
#include "game/scripts/MotherSleepBehaviour.h"
#include "game/scripts/MotherWakeSleepBehavior.h"
#include "game/world/Pawn.h"

using namespace zdr;

namespace {

using S = AnimationState;

// Grumbold or Mother as the behaviours see them: a pawn with a frozen
// routine whose active action is at an item the test chooses.
class CastMember : public Pawn {
public:
    PawnRole role = PawnRole::Other;
    engine::Ref<ActionManager> manager;
    PawnRole Role() const override { return role; }
    Actor* GetActionManager() override { return manager.get(); }
    // Adds a new use action on each call and makes it active directly, without entering it in the
    // manager's Actions. A null item gives an active action that is at nothing. The manager's
    // start clears the active action, so call this only after Nap's constructor has run its first
    // frame.
    void At(Item* item) {
        auto* use = gameObject().AddComponent<RoutineActionUse>();
        use->Item = item;
        manager->ActiveAction = use;
    }
};

// Each call makes a list of its own, and the tests rely on that: comparing two PawnSequence values
// compares pointers, while comparing contents needs a dereference.
PawnSequence Seq(std::initializer_list<AnimationState> s) { return std::make_shared<std::vector<AnimationState>>(s); }

// Grumbold with his pistol, Mother on her sofa, the referee; headless.
struct Nap {
    // At 1/50 s a frame, 50 calls of runtime.Frame() make one second. Declared before runtime,
    // which is built on it.
    engine::HeadlessBackend backend{800, 600, 1.0 / 50};
    engine::Runtime runtime{backend};
    std::unique_ptr<engine::Scene> pending = std::make_unique<engine::Scene>("Nap");
    // Taken while pending still owns the scene. The constructor moves ownership to the runtime, so
    // afterwards pending is null and this pointer is the way to add objects.
    engine::Scene* scene = pending.get();
    CastMember* grumbold = nullptr;
    CastMember* mother = nullptr;
    TrickItem* pistol = nullptr;  // his item: his trick puts her to sleep
    TrickItem* sofa = nullptr;    // hers
    GrumboldMotherBehaviour* his = nullptr;
    MotherSleepBehaviour* hers = nullptr;

    // Class state is reset before any component exists, so nothing the new behaviours register is
    // wiped. Targets and items are wired before the scene is handed over and the first frame runs,
    // so the behaviours start with them in place.
    Nap() {
        engine::ClassState::ResetAll();
        engine::Time::Reset();
        auto* game = scene->CreateObject("GameInfo").AddComponent<GameInfo>();
        game->TotalTricksCount = 1;
        grumbold = Member("Grumbold", PawnRole::Grumbold);
        mother = Member("Mother", PawnRole::Mother);
        game->Grumbold = grumbold;
        game->Mother = mother;
        pistol = scene->CreateObject("Pistol").AddComponent<TrickItem>();
        sofa = scene->CreateObject("Sofa").AddComponent<TrickItem>();
        // Two steps each: the controller lets go of a sequence at its last step.
        sofa->MotherUseTrickedAnimation = Seq({S::SitFall, S::SitLoop});
        sofa->MotherSecondUseAnimation = Seq({S::SitLoop, S::SitUp});
        sofa->MotherExtraUseAnimation = Seq({S::SitSurprise, S::SitLoop});
        his = grumbold->gameObject().AddComponent<GrumboldMotherBehaviour>();
        his->TargetGrumbold = grumbold;
        his->TargetMother = mother;
        his->TargetItem = pistol;
        his->TargetItemMother = sofa;
        grumbold->Behavior = his;
        hers = mother->gameObject().AddComponent<MotherSleepBehaviour>();
        hers->TargetMother = mother;
        hers->TargetGrumbold = grumbold;
        hers->MotherItem = sofa;
        hers->TargetItem = sofa;
        mother->Behavior = hers;
        runtime.SetScene(std::move(pending));
        runtime.Frame();
    }
    // The scene goes first, so its components are torn down while the class-wide state they
    // registered with is still there; only then is that state reset for the next test.
    ~Nap() {
        runtime.SetScene(nullptr);
        engine::ClassState::ResetAll();
        engine::Time::Reset();
    }
    CastMember* Member(const char* name, PawnRole role) {
        auto& go = scene->CreateObject(name);
        auto* who = go.AddComponent<CastMember>();
        who->role = role;
        who->manager = go.AddComponent<ActionManager>();
        who->manager->Owner = who;
        // A running routine could choose another action during runtime.Frame() and replace the one
        // set by At().
        who->manager->Frozen = true;
        auto* look = go.AddComponent<PawnAnimationController>();
        for (S s : {S::Stand_Down, S::SitDown, S::SitUp, S::SitLoop, S::SitFall, S::SitSurprise, S::PistolPlay,
                    S::PistolFire, S::WaitWatch, S::MotherHitNeighbor, S::MotherPistolShotCrash})
            look->Animations.push_back(testsupport::FourFrameAnimation(s, AnimationType::Single));
        who->AnimController = look;
        return who;
    }
    // Returns the shared list itself, so equality with one of the sofa's lists means that very
    // list was handed to the controller. It is null when no sequence is running.
    PawnSequence Playing(CastMember* who) const { return who->AnimController->AnimationSequence; }
};

// Her sitting down at her sofa tells Grumbold: he may stop watching, and the
// pistol leaves his plain use; her waking brings it back. Elsewhere the same
// animation tells nobody.
TEST(MotherSleep, HerSittingAndWakingAtHerItemTellGrumbold) {
    Nap n;
    n.mother->At(n.sofa);
    n.grumbold->At(nullptr);
    n.his->PlayAnimation("WaitWatch");
    EXPECT_FALSE(n.grumbold->AnimController->IgnoreInfiniteLoop) << "his watching loop runs";
    n.hers->PlayAnimation("SitDown");
    EXPECT_TRUE(n.grumbold->AnimController->IgnoreInfiniteLoop) << "she sits: his loop may end";
    // The pistol starts without a plain use list, so the behaviour has to supply one here rather
    // than edit one.
    EXPECT_EQ(*n.pistol->GrumboldUseAnimation, std::vector{S::PistolPlay});
    n.hers->PlayAnimation("SitUp");
    EXPECT_EQ(*n.pistol->GrumboldUseAnimation, (std::vector{S::WaitWatch, S::PistolPlay}));

    // Building a second Nap resets the class state the first one registered with, so n must not be
    // used from here on.
    Nap elsewhere;
    // She is at a real item that is not her MotherItem, so this tests the comparison of items and
    // not just a missing one.
    elsewhere.mother->At(elsewhere.pistol);
    elsewhere.hers->PlayAnimation("SitDown");
    EXPECT_FALSE(elsewhere.pistol->GrumboldUseAnimation) << "away from her sofa nothing is raised";
    EXPECT_FALSE(elsewhere.grumbold->AnimController->IgnoreInfiniteLoop);
}

// With the pistol tricked the same news rewrites his tricked use; the plain
// and the tricked use never share one list, so neither rewrite changes the other.
TEST(MotherSleep, TheTrickedPistolChangesOnlyItsTrickedUse) {
    Nap n;
    n.mother->At(n.sofa);
    n.pistol->Tricked = true;
    n.hers->PlayAnimation("SitDown");
    EXPECT_EQ(*n.pistol->GrumboldUseTrickedAnimation, std::vector{S::PistolFire});
    n.hers->PlayAnimation("SitUp");
    EXPECT_EQ(*n.pistol->GrumboldUseTrickedAnimation, (std::vector{S::WaitWatch, S::PistolFire}));
    // Until now only the tricked list was written. The next waking finds the pistol untricked and
    // must build the plain list, leaving the tricked one as the previous waking left it.
    n.pistol->Tricked = false;
    n.hers->PlayAnimation("SitUp");
    EXPECT_EQ(*n.pistol->GrumboldUseAnimation, (std::vector{S::WaitWatch, S::PistolPlay}));
    EXPECT_EQ(*n.pistol->GrumboldUseTrickedAnimation, (std::vector{S::WaitWatch, S::PistolFire}));
}

// His shot (the first animation of the tricked pistol at the pistol) hides
// it for the shot, tricks her sofa and puts her to sleep with its tricked
// sequence; the end of his sequence there asks once more; the pistol is back.
TEST(MotherSleep, HisShotPutsHerToSleepInTheOrderTheRulesGive) {
    Nap n;
    n.grumbold->At(n.pistol);
    n.pistol->Tricked = true;
    n.his->FirstAnimTricked = S::PistolFire;
    n.his->PlayAnimation("PistolFire");
    EXPECT_TRUE(n.pistol->IsHidden);
    EXPECT_TRUE(n.sofa->Tricked);
    EXPECT_EQ(n.Playing(n.mother), n.sofa->MotherUseTrickedAnimation);
    EXPECT_EQ(n.sofa->CurrentAnimationSequence, AnimationSequenceState::MotherUseTricked);
    // Cleared by hand so the second request has to choose afresh from the sofa's state; the second
    // use can then be told apart from the tricked sequence already running.
    n.sofa->Tricked = false;
    n.his->OnAnimationSequenceEnded();
    EXPECT_EQ(n.Playing(n.mother), n.sofa->MotherSecondUseAnimation) << "untricked: her second use";
    EXPECT_FALSE(n.pistol->IsHidden);
}

// Her hit on Grumbold untricks her sofa and lets her sleep again, so the next
// sit-down on a counted trick replays her extra use once.
TEST(MotherSleep, AfterHerHitTheNextSitDownReplaysTheExtraUse) {
    Nap n;
    n.mother->At(n.sofa);
    n.sofa->AlreadyTricked = true;
    n.hers->PlayAnimation("SitDown");
    EXPECT_EQ(n.Playing(n.mother), n.sofa->MotherExtraUseAnimation);
    EXPECT_FALSE(n.hers->RepeatSleep);
    // Looping a single animation drops the running sequence, so Playing() is null and a replay by
    // the next sit-down would show.
    n.mother->AnimController->PlayLoopingAnimation(S::Stand_Down);
    n.hers->PlayAnimation("SitDown");
    EXPECT_FALSE(n.Playing(n.mother)) << "once only";
    // Gives the hit something to clear. AlreadyTricked stays as set at the top, so RepeatSleep
    // alone decides whether the extra use plays again.
    n.sofa->Tricked = true;
    n.hers->PlayAnimation("MotherHitNeighbor");
    EXPECT_TRUE(n.hers->RepeatSleep);
    EXPECT_FALSE(n.sofa->Tricked);
    n.hers->PlayAnimation("SitDown");
    EXPECT_EQ(n.Playing(n.mother), n.sofa->MotherExtraUseAnimation);
}

// The news travels only while the listener is enabled, and re-enabling does
// not make it hear twice.
TEST(MotherSleep, OnlyEnabledBehavioursHearTheNewsAndEachOnce) {
    Nap n;
    n.mother->At(n.sofa);
    n.his->SetEnabled(false);
    n.hers->PlayAnimation("SitDown");
    EXPECT_FALSE(n.pistol->GrumboldUseAnimation);
    // If disabling left the subscription behind, enabling again would add a second one and the
    // count below would exceed 1.
    n.his->SetEnabled(true);
    n.his->SetEnabled(false);
    n.his->SetEnabled(true);
    EXPECT_EQ(MotherSleepBehaviour::OnMotherSit.count(), 1u);
    n.hers->SetEnabled(false);
    n.grumbold->At(n.pistol);
    n.pistol->Tricked = true;
    n.his->PlayAnimation("PistolFire");
    EXPECT_FALSE(n.Playing(n.mother)) << "a disabled Mother behaviour does not fall asleep";
}

TEST(MotherSleep, HerWakingStepIsSkippedToUnlessHeIsAtTheTrickAndHerBarStartsAfresh) {
    for (bool heIsThere : {false, true}) {
        SCOPED_TRACE(heIsThere ? "he is at the trick" : "he is elsewhere");
        Nap n;
        auto* wake = n.mother->gameObject().AddComponent<MotherWakeSleepBehavior>();
        wake->TargetMother = n.mother;
        wake->TargetGrumbold = n.grumbold;
        wake->TargetItem = n.pistol;
        wake->TargetAnimation = S::SitLoop;
        wake->TargetSequenceIndex = 2;
        auto& barObject = n.scene->CreateObject("Bar");
        auto* bar = barObject.AddComponent<ProgressBar>();
        wake->ProgressBar = &barObject;
        n.grumbold->At(heIsThere ? n.pistol : nullptr);
        // Lets the component added after Nap's first frame start before it is used.
        n.runtime.Frame();
        // A nonzero mark, so that the restart to 0 can be seen.
        bar->SecondsCount = 1;
        wake->PlayAnimation("SitLoop");
        EXPECT_TRUE(n.mother->AnimController->IgnoreInfiniteLoopOnce);
        // -1 means no override; 2 is the TargetSequenceIndex set above.
        EXPECT_EQ(n.mother->AnimController->SequenceOverride, heIsThere ? -1 : 2);
        // 90 frames are 1.8 s, just short of the two-second delay; the 20 after them reach 2.2 s,
        // just past it.
        for (int f = 0; f < 90; ++f) n.runtime.Frame();
        EXPECT_EQ(bar->SecondsCount, 1) << "not before two seconds";
        for (int f = 0; f < 20; ++f) n.runtime.Frame();
        EXPECT_EQ(bar->SecondsCount, 0);
        // An urgent action sets the override to 0 in both cases, whether it stood at -1 or at 2.
        ActionManager::IsMotherUrgentAction.Raise();
        EXPECT_EQ(n.mother->AnimController->SequenceOverride, 0);
    }
}

TEST(MotherSleep, OnTheLaunchPadLevelHerSecondHitMovesTwoOfHerAnimations) {
    Nap n;
    auto* level = n.mother->gameObject().AddComponent<Level206MotherBehavior>();
    auto& list = n.mother->AnimController->Animations;
    // Member() gives only 11 looks; padding with copies of the first makes indexes 23 and 33
    // exist.
    list.resize(40, list.front());
    n.runtime.Frame();
    level->PlayAnimation("MotherHitNeighbor");
    EXPECT_EQ(list[23].DeltaLocation, (engine::Vector2{0, 0})) << "not at the first hit";
    for (int hit = 2; hit <= 3; ++hit) {
        // Set to {1, 1} before each hit to show that values are assigned, not added up: entry 23
        // gets both coordinates, while entry 33 keeps x at 1 and gets only y.
        list[23].DeltaLocation = list[33].DeltaLocation = {1, 1};
        level->PlayAnimation("MotherHitNeighbor");
        EXPECT_EQ(list[23].DeltaLocation, (engine::Vector2{-12.5f, -6.1f})) << hit;
        EXPECT_EQ(list[33].DeltaLocation, (engine::Vector2{1, -5.7f})) << hit;
    }
    // With 30 entries index 23 is still in range and 33 is not, which brings the warning. With 10,
    // further down, both are out of range.
    list.resize(30);
    engine::LogCapture log;
    level->PlayAnimation("MotherHitNeighbor");
    EXPECT_EQ(list[23].DeltaLocation, (engine::Vector2{-12.5f, -6.1f}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "entries 23 and 33"));
    list.resize(10);
    level->PlayAnimation("MotherHitNeighbor");  // nothing to move, nothing written
}

TEST(MotherSleep, ByThePoolHisWatchingStepComesAndGoesWithHerSwim) {
    Nap n;
    auto* pool = n.mother->gameObject().AddComponent<Level207MotherBehavior>();
    Item* board = n.scene->CreateObject("Poolboard").AddComponent<Item>();
    pool->Poolboard = board;
    pool->PlayAnimation("MotherPoolLadderEnter");
    EXPECT_EQ(*board->GrumboldUseAnimation, (std::vector{S::WaitWatch, S::PoolDive, S::PoolGetOut}));
    EXPECT_EQ(*board->GrumboldUseTrickedLinkedAnimation, (std::vector{S::WaitWatch, S::PoolSpring, S::CrashMother}));
    // Frame 49 counts only in the leaving animation; under the entering one the same number must
    // leave the three steps alone.
    pool->OnAdvanceFrame(49);
    EXPECT_EQ(board->GrumboldUseAnimation->size(), 3u) << "still in the pool";
    pool->PlayAnimation("MotherPoolLadderLeave");
    // One frame short of the change, so Aux is still set; frame 49 clears it.
    pool->OnAdvanceFrame(48);
    EXPECT_TRUE(pool->Aux);
    pool->OnAdvanceFrame(49);
    EXPECT_FALSE(pool->Aux);
    // Taking WaitWatch out of the lists affects later uses only; a watching loop he is already in
    // has to be released on his controller.
    EXPECT_TRUE(n.grumbold->AnimController->IgnoreInfiniteLoopOnce);
    EXPECT_EQ(*board->GrumboldUseAnimation, (std::vector{S::PoolDive, S::PoolGetOut}));
    EXPECT_EQ(*board->GrumboldUseTrickedAnimation, (std::vector{S::PoolSpring, S::PoolAwningFall, S::PoolGetOut}));
    EXPECT_EQ(*board->GrumboldUseTrickedLinkedAnimation, (std::vector{S::PoolSpring, S::CrashMother}));
}

}  // namespace
