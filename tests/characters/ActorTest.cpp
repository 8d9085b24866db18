/*
 * Puts actors and pawns into a CharacterWorld and checks how they start, pass animation hooks on,
 * stand and change zones. Tests set fields first and then call Frame, which runs the start-up and
 * the per-frame work; some then call the pawn or its controller directly and look at the result at
 * once. Each world is built anew, so no state carries over between tests.
 */
#include <gtest/gtest.h>

#include "CharacterWorld.h"
#include "engine/core/Log.h"
#include "game/core/ActorBehavior.h"
#include "game/world/Door.h"
#include "game/world/Transition.h"

using namespace zdr;
using chartest::CharacterWorld;
using chartest::TestPawn;

namespace {

// Writes the hooks it receives into a log owned by the test. Two listeners share one log, which is
// what makes their order visible; log must be set before the first hook arrives.
class Listener : public ActorBehavior {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void PlayAnimation(std::string_view name) override {
        // Keeps the base class's bookkeeping, on which the later check of CurrentAnimation
        // depends.
        ActorBehavior::PlayAnimation(name);
        log->push_back(tag + " plays " + std::string(name));
    }
    void OnAdvanceFrame(int i) override { log->push_back(tag + " frame " + std::to_string(i)); }
};

}  // namespace

TEST(ActorStart, TakesItsPlaceForTheLevelWhenTheListHasOne) {
    struct Case {
        int levelIndex;
        std::size_t locations;
        engine::Vector3 expected;
    };
    // The level index picks from LevelLocations: index 1 of 3 gives (1, 10, 0). Index 2 of 2 is
    // past the end and -1 is before the start, so both keep the placed position (7, 7, 0).
    const Case cases[] = {{1, 3, {1, 10, 0}}, {0, 1, {0, 10, 0}}, {2, 2, {7, 7, 0}}, {-1, 2, {7, 7, 0}}};
    for (const Case& c : cases) {
        CharacterWorld w;
        auto& go = w.scene().CreateObject("Sofa");
        go.SetPosition({7, 7, 0});
        auto* actor = go.AddComponent<Actor>();
        for (std::size_t i = 0; i < c.locations; ++i) actor->LevelLocations.push_back({float(i), 10, 0});
        w.referee->levelIndex = c.levelIndex;
        w.Frame();
        EXPECT_EQ(actor->position(), c.expected) << c.levelIndex << " of " << c.locations;
    }
}

TEST(ActorBehaviors, HearTheAnimationHooksMainOneFirst) {
    CharacterWorld w;
    TestPawn& p = w.AddPawn("Grumbold", PawnRole::Grumbold, nullptr, {0, 0, 0});
    std::vector<std::string> log;
    auto* main = p.gameObject().AddComponent<Listener>();
    auto* second = p.gameObject().AddComponent<Listener>();
    main->log = second->log = &log;
    main->tag = "main";
    second->tag = "second";
    p.Behavior = main;
    // The null entry is deliberate: hooks have to skip it and still reach the others.
    p.SecondaryBehaviors = {second, nullptr};
    w.Frame();
    log.clear();  // the default stand has stepped once
    p.BehaviorPlayAnimation("Angry");
    p.BehaviorOnAdvanceFrame(3);
    EXPECT_EQ(log, (std::vector<std::string>{"main plays Angry", "second plays Angry", "main frame 3", "second frame 3"}));
    EXPECT_EQ(main->CurrentAnimation, "Angry");
    EXPECT_EQ(p.GetBaseIconPath(), "Textures/Bubbles/");
    // The path follows the flag at the time of the call, with no new frame needed.
    p.UseZDR2Bubbles = true;
    EXPECT_EQ(p.GetBaseIconPath(), "Textures/ZDR2/Bubbles/");
}

TEST(PawnStart, HandsTheControllerItsOwnerAndEndsToTheSubclass) {
    CharacterWorld w(0.1);
    TestPawn& p = w.AddPawn("Zorna", PawnRole::Zorna, nullptr, {0, 0, 0});
    p.DefaultAnimation = AnimationState::Stand_Left;
    w.Frame();
    EXPECT_EQ(p.AnimController->Owner.get(), &p);
    EXPECT_EQ(p.AnimController->AnimState(), AnimationState::Stand_Left);
    // Makes the pawn claim the end of the single animation, so the controller does not fall back
    // to standing. The count of 1 also shows that the end is reported once and not on each later
    // frame.
    p.handleSingleEnd = true;
    p.AnimController->PlaySingleAnimation(AnimationState::FearLeft);
    w.Frame(4);
    EXPECT_EQ(p.singleEnds, 1);
    EXPECT_EQ(p.AnimController->AnimState(), AnimationState::FearLeft) << "handled: no stand";
}

TEST(PawnStart, APawnWithoutControllerIsReported) {
    CharacterWorld w;
    auto* p = w.scene().CreateObject("Ghost").AddComponent<TestPawn>();
    // Capture begins before the first frame, because the missing controller is reported while
    // frames run and not when the component is added.
    engine::LogCapture log;
    w.Frame(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Ghost: Pawn: AnimController is not set"));
    p->SetHidden(true);  // and every later call still works
    EXPECT_FALSE(p->IsMoving());
    EXPECT_FALSE(p->AnimationOverridesTransformation());
}

TEST(PawnStand, PrankoOnSecondEditionStairsIsReleasedWhenHeStands) {
    CharacterWorld w;
    Zone& hall = w.AddZone("Hall", 0);
    TestPawn& p = w.AddPawn("Pranko", PawnRole::Pranko, &hall, {0, 0, 0});
    w.Frame();
    // Puts the pawn in the middle of a stairs passage by hand; switching to the stand animation
    // has to undo it.
    p.zdr2 = true;
    p.DonePassingToOtherZone = true;
    p.GoZone = &hall;
    p.MovementPaused = true;
    engine::LogCapture log;
    p.AnimController->SwitchToStandAnimation();
    EXPECT_FALSE(p.DonePassingToOtherZone);
    EXPECT_FALSE(p.GoZone);
    // The text is matched as written, accents included, so rewording the game's message means
    // changing it here too.
    EXPECT_TRUE(log.Contains("Tive de forçar DonePassingToOtherZone a False"));
    EXPECT_EQ(p.blockChecks, 1);
    EXPECT_FALSE(p.MovementPaused) << "an interrupted walk goes on";

    p.zdr2 = false;
    // Set again because the stand above cleared it. The block check still runs, which is why its
    // count reaches 2.
    p.DonePassingToOtherZone = true;
    p.AnimController->SwitchToStandAnimation();
    EXPECT_TRUE(p.DonePassingToOtherZone) << "first edition: left alone";
    EXPECT_EQ(p.blockChecks, 2);
}

TEST(PawnStairs, AZoneChangeReleasesTheClaimedStairs) {
    CharacterWorld w;
    Zone& hall = w.AddZone("Hall", 0);
    Zone& attic = w.AddZone("Attic", 3);
    TestPawn& p = w.AddPawn("Grumbold", PawnRole::Grumbold, &hall, {0, 0, 0});
    auto* lower = w.scene().CreateObject("StairsDown").AddComponent<Transition>();
    auto* upper = w.scene().CreateObject("StairsUp").AddComponent<Transition>();
    // The pawn holds only the lower end, so the link is the way from it to the upper claim.
    lower->LinkTo = upper;
    upper->LinkTo = lower;
    w.Frame();
    // Both ends are claimed by hand. The frame without a zone change comes first, to show that the
    // change, not just another frame, releases them.
    lower->PassingPawnTransitionZDR2 = upper->PassingPawnTransitionZDR2 = &p;
    p.TransitionEnter = lower;
    w.Frame();
    EXPECT_TRUE(lower->PassingPawnTransitionZDR2) << "kept while in the same zone";
    p.Zone = &attic;
    w.Frame();
    EXPECT_FALSE(lower->PassingPawnTransitionZDR2);
    EXPECT_FALSE(upper->PassingPawnTransitionZDR2);
    EXPECT_FALSE(p.TransitionEnter);
}
