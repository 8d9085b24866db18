#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../support/ContentFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Mother.h"
#include "game/characters/Pranko.h"
#include "game/characters/Zorna.h"
#include "game/core/ActorBehavior.h"
#include "game/level/GameInfo.h"
#include "game/nav/Zone.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionMotherHitPranko.h"
#include "game/routine/RoutineActionMove.h"
#include "game/world/Door.h"
#include "game/world/Item.h"

using namespace zdr;

namespace {

// Mother and Zorna in the two-room walk house, headless at fifty frames a second.
class CastWalk : public testsupport::ContentFixture {
protected:
    engine::HeadlessBackend backend{800, 600, 1.0 / 50};
    std::unique_ptr<engine::Runtime> runtime;

    void SetUp() override {
        ContentFixture::SetUp();
        engine::Time::Reset();
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_TEST_FIXTURES "/cast"));
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_TEST_FIXTURES "/routine"));
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_CONTENT_DIR));
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_GENERATED_DIR));
        runtime = std::make_unique<engine::Runtime>(backend);
        engine::SceneLoadReport report;
        auto scene = engine::SceneLoader().LoadByName("CastWalk", report);
        ASSERT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors.front().Text());
        runtime->SetScene(std::move(scene));
    }
    void TearDown() override {
        runtime.reset();
        engine::Time::Reset();
        ContentFixture::TearDown();
    }
    // A fresh house for the next case of a table.
    void Restart() {
        TearDown();
        SetUp();
    }
    engine::Scene& Scene() { return *runtime->activeScene(); }
    template <class T>
    T* Find(const std::string& path) {
        engine::GameObject* go = Scene().Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The routine action `who` is at: its item's name, "walk" while walking
    // to it, "none" before the routine starts.
    std::string Now(const std::string& who) {
        ActionManager* m = Find<ActionManager>(who);
        RoutineAction* a = m ? m->ActiveAction.get() : nullptr;
        if (!a) return "none";
        const bool walking = a == m->MoveAction.get() && a->Active;
        RoutineAction* target = walking ? m->MoveAction->NextAction.get() : a;
        const std::string item = target && target->Item ? target->Item->name() : target ? target->name() : "?";
        return (walking ? "walk " : "") + item;
    }
    void PutPrankoIn(const char* zone, float x) {
        auto* pranko = Find<Pranko>("Pranko");
        pranko->Zone = Find<zdr::Zone>(zone);
        pranko->SetPosition({x, -1, 0});
    }
};

// Where each woman comes out of the garden door and where she stands to
// use her garden item: Mother at the door's point plus her own exit offset,
// Zorna where the pawn's own handling leaves her; each at her own spot.
TEST_F(CastWalk, EachComesOutOfADoorAndStandsAtAnItemWhereHerKindDoes) {
    struct Case {
        const char* who;
        const char* item;
        float exitOffset;  // from the door's x
        float useOffset;   // from the item's target x
    };
    for (const Case c : {Case{"Mother", "Plant", 0.5f, 0.4f}, Case{"Zorna", "Bench", 0, -0.3f}}) {
        SCOPED_TRACE(c.who);
        Restart();
        Pawn* she = Find<Pawn>(c.who);
        Door* door = Find<Door>("Zone02/HallDoor");
        Item* item = Find<Item>(std::string("Zone02/") + c.item);
        float outAt = NAN, usedAt = NAN;
        for (int f = 0; f < 3000 && std::isnan(usedAt); ++f) {
            runtime->Frame();
            if (std::isnan(outAt) && she->Zone.get() == door->Zone.get() && !she->IsWarping) outAt = she->position().x;
            if (Now(c.who) == c.item) usedAt = she->position().x;
        }
        ASSERT_FALSE(std::isnan(outAt)) << "she never came out into the garden";
        ASSERT_FALSE(std::isnan(usedAt)) << "she never used " << c.item;
        EXPECT_NEAR(outAt, door->position().x + c.exitOffset, 0.05f);
        EXPECT_NEAR(usedAt, item->TargetLocation().x + c.useOffset, 0.12f);
    }
}

// She walks her routine and runs only on her way to a hit.
TEST_F(CastWalk, MotherWalksHerRoutineAndRunsOnlyToAHit) {
    auto* mother = Find<Mother>("Mother");
    Find<Zorna>("Zorna")->DelayStart = 0;  // she stands in the hall, to be hit
    // The walk and run groups only: on the way she also passes doors.
    auto moving = [mother] {
        const int a = static_cast<int>(mother->AnimController->AnimState());
        return a <= static_cast<int>(AnimationState::Walk_Up) ||
               (a >= static_cast<int>(AnimationState::Run_Down) && a <= static_cast<int>(AnimationState::Run_Up));
    };
    std::set<AnimationState> walking, running;
    for (int f = 0; f < 600; ++f) {
        runtime->Frame();
        if (moving()) walking.insert(mother->AnimController->AnimState());
    }
    const std::set<AnimationState> walks{AnimationState::Walk_Left, AnimationState::Walk_Right};
    EXPECT_EQ(walking, walks);
    mother->RunToHitPawn(Find<Pawn>("Zorna"));
    for (int f = 0; f < 600 && Now("Mother") != "Hit"; ++f) {
        runtime->Frame();
        if (moving()) running.insert(mother->AnimController->AnimState());
    }
    EXPECT_EQ(Now("Mother"), "Hit");
    ASSERT_FALSE(running.empty()) << "she never ran";
    for (AnimationState a : running)
        EXPECT_TRUE(a >= AnimationState::Run_Down && a <= AnimationState::Run_Up) << static_cast<int>(a);
}

// Her walk is played with the form that drops a running sequence but goes
// on with a walk already on show instead of starting it again.
TEST_F(CastWalk, HerWalkDropsASequenceButDoesNotRestartTheSameWalk) {
    auto* mother = Find<Mother>("Mother");
    runtime->Frame();
    PawnAnimationController* anim = mother->AnimController.get();
    mother->MoveLocation = mother->position() + engine::Vector3{3, 0, 0};
    mother->UpdateWalkingAnimation();
    ASSERT_TRUE(anim->IsPlaying(AnimationState::Walk_Right));
    for (int f = 0; f < 10; ++f) runtime->Frame();
    const int frame = anim->CurrentAnimation->CurrentFrame;
    ASSERT_GT(frame, anim->CurrentAnimation->StartFrame);
    mother->UpdateWalkingAnimation();
    EXPECT_EQ(anim->CurrentAnimation->CurrentFrame, frame) << "the walk started over";

    anim->PlayAnimationSequence(
        std::make_shared<std::vector<AnimationState>>(std::vector{AnimationState::LookAround, AnimationState::FixLow}));
    mother->UpdateWalkingAnimation();
    EXPECT_FALSE(anim->AnimationSequence) << "the sequence is dropped";
    EXPECT_TRUE(anim->IsPlaying(AnimationState::Walk_Right));
}

// Records what the referee asks of one behaviour of Mother's.
class Watch : public ActorBehavior {
public:
    bool sees = true;
    std::string label;
    std::vector<std::string>* log = nullptr;
    bool CanSeePranko() override { return sees; }
    void OnCaughtPranko() override {
        if (log) log->push_back(label);
    }
};

// Whether Mother catches Pranko in her zone: her main behaviour alone
// decides, her secondary ones are never asked; asleep she sees nothing.
TEST_F(CastWalk, OnlyHerMainBehaviourDecidesWhetherMotherSeesPranko) {
    struct Case {
        const char* what;
        int mainSees;  // -1: no main behaviour
        bool secondarySees;
        bool asleep;
        const char* zone;
        bool caught;
    };
    const Case cases[] = {
        {"no behaviour", -1, false, false, "Zone01", true},
        {"main says no, the secondary yes", 0, true, false, "Zone01", false},
        {"main says yes, the secondary no", 1, false, false, "Zone01", true},
        {"asleep", -1, true, true, "Zone01", false},
        {"in another zone", -1, true, false, "Zone03", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        auto* mother = Find<Mother>("Mother");
        auto& object = mother->gameObject();
        if (c.mainSees >= 0) {
            auto* main = object.AddComponent<Watch>();
            main->sees = c.mainSees == 1;
            mother->Behavior = main;
        }
        auto* second = object.AddComponent<Watch>();
        second->sees = c.secondarySees;
        mother->SecondaryBehaviors.emplace_back(second);
        for (int f = 0; f < 80; ++f) runtime->Frame();  // past her start delay
        ASSERT_NE(Now("Mother"), "none");
        mother->IsSleeping = c.asleep;
        PutPrankoIn(c.zone, -2);
        for (int f = 0; f < 5; ++f) {
            runtime->Frame();
            mother->IsSleeping = c.asleep;
        }
        EXPECT_EQ(Find<GameInfo>("GameInfo")->CaughtBy == "Mother", c.caught);
    }
}

// A catch tells her main behaviour, then each secondary one in order, and
// only then sends her to hit him; the hit's end ends the game.
TEST_F(CastWalk, HerCatchTellsHerBehavioursInOrderThenHerHitEndsTheGame) {
    auto* mother = Find<Mother>("Mother");
    auto& object = mother->gameObject();
    std::vector<std::string> log;
    auto* main = object.AddComponent<Watch>();
    main->label = "main";
    main->log = &log;
    mother->Behavior = main;
    for (const char* label : {"first", "second"}) {
        auto* w = object.AddComponent<Watch>();
        w->label = label;
        w->log = &log;
        mother->SecondaryBehaviors.emplace_back(w);
    }
    auto* manager = Find<ActionManager>("Mother");
    bool hitBeforeTold = false;
    for (int f = 0; f < 100; ++f) runtime->Frame();
    PutPrankoIn("Zone01", mother->position().x - 1.5f);
    for (int f = 0; f < 3 && log.empty(); ++f) {
        runtime->Frame();
        hitBeforeTold = hitBeforeTold || (log.empty() && manager->UrgentAction);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"main", "first", "second"}));
    EXPECT_FALSE(hitBeforeTold);
    EXPECT_EQ(manager->UrgentAction.get(), static_cast<RoutineAction*>(mother->HitPrankoAction.get()));
    auto* game = Find<GameInfo>("GameInfo");
    for (int f = 0; f < 1500 && !game->GameEnded; ++f) runtime->Frame();
    EXPECT_TRUE(mother->IsPlayingPrankoHit);
    EXPECT_TRUE(game->GameEnded) << "her hit never ended the game";
}

}  // namespace
