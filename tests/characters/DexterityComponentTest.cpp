#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CharacterWorld.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/characters/DexterityComponent.h"
#include "game/characters/Grumbold.h"
#include "game/items/SearchItem.h"
#include "game/routine/RoutineActionSurpriseFar.h"
#include "../support/TestAnimation.h"
#include "game/world/Item.h"

using namespace zdr;
using chartest::CharacterWorld;
using chartest::TestPawn;

namespace {

class CountingPawn : public TestPawn {
public:
    int freezes = 0, unfreezes = 0;
    void Freeze() override { ++freezes; }
    void UnFreeze() override { ++unfreezes; }
};

// A drawer with a dexterity game on a 1280 x 800 screen (the reference frame,
// so screen and reference pixels agree), no camera: the item sits at the
// screen's corner and the field at (-127, 547), 190 pixels square. The drift
// is held at zero unless a test lets it run.
struct Drawer {
    CharacterWorld w;
    Zone& room = w.AddZone("Room", 0);
    CountingPawn* pranko = nullptr;
    Item* drawer = nullptr;
    DexterityComponent* game = nullptr;
    float dt = engine::Time::fixedDeltaTime;

    zdr::Grumbold* grumbold = nullptr;
    PawnAnimationController* grumboldLegs = nullptr;
    RoutineActionSurpriseFar* runOver = nullptr;

    explicit Drawer(bool holdDrift = true, bool withGrumbold = false) {
        if (withGrumbold) AddGrumbold();
        auto& pgo = w.scene().CreateObject("Pranko");
        pranko = pgo.AddComponent<CountingPawn>();
        pranko->role = PawnRole::Pranko;
        w.referee->pranko = pranko;
        auto& go = w.scene().CreateObject("Drawer");
        drawer = go.AddComponent<SearchItem>();
        drawer->Dexterity.Enabled = true;
        game = go.AddComponent<DexterityComponent>();
        game->BackgroundTexture = std::make_shared<engine::Texture>("Field", 190, 190);
        game->BackgroundTextureWrong = std::make_shared<engine::Texture>("FieldWrong", 190, 190);
        w.Frame();
        engine::Screen::width = 1280;
        engine::Screen::height = 800;
        game->StartDexterityGame(drawer);
        if (holdDrift) game->LastUpdateMovementTime = 1e9f;
    }

    // Grumbold standing in the room, with his run to a noticed item.
    void AddGrumbold() {
        auto& g = w.scene().CreateObject("Grumbold");
        grumbold = g.AddComponent<zdr::Grumbold>();
        grumbold->Zone = &room;
        grumboldLegs = g.AddComponent<PawnAnimationController>();
        grumbold->AnimController = grumboldLegs;
        for (AnimationState s : {AnimationState::Walk_Left, AnimationState::Stand_Left})
            grumboldLegs->Animations.push_back(testsupport::FourFrameAnimation(s, AnimationType::Looping));
        runOver = g.AddComponent<RoutineActionSurpriseFar>();
        grumbold->SurpriseActionFar = runOver;
        w.referee->grumbold = grumbold;
    }

    // The marker's top-left that puts its centre dx, dy from the field's.
    void Aim(float dx, float dy) {
        const engine::Rect& f = game->BackgroundRect;
        engine::Rect& m = game->ForegroundRect;
        m.x = f.x + f.width / 2 - m.width / 2 + dx;
        m.y = f.y + f.height / 2 - m.height / 2 + dy;
    }
    // Steps until the game ends or `limit` steps ran; how many ran.
    int RunUntilOver(int limit) {
        int n = 0;
        while (game->enabled() && n < limit) {
            game->FixedUpdate();
            ++n;
        }
        return n;
    }
};

}  // namespace

TEST(DexterityComponent, StartsOnlyWhenTheUseRulesEnableIt) {
    Drawer d;
    EXPECT_TRUE(d.game->enabled());
    EXPECT_TRUE(d.w.referee->dexterity);
    EXPECT_EQ(d.pranko->freezes, 1);
    EXPECT_TRUE(d.w.referee->cameraFrozen);
    EXPECT_FLOAT_EQ(d.game->PercentageDone, 20);
    // Field and marker placed from the projected item.
    EXPECT_FLOAT_EQ(d.game->BackgroundRect.width, 190);
    EXPECT_FLOAT_EQ(d.game->BackgroundRect.y, 800 - (190 + 63));
    EXPECT_NEAR(d.game->BackgroundRect.x, -190 / 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(d.game->ForegroundRect.y, 800 - 2.5f * 80);
}

// The bar over a scripted marker path: each step's change follows the
// distance of the marker's centre from the field's, a marker pushed out of
// the inner box is put back on its nearer edge and the field turns "wrong".
TEST(DexterityComponent, BarFollowsTheMarkersDistanceFromTheField) {
    struct Case {
        float dx, dy;      // aimed offset
        float rate;        // bar change per second
        bool wrong;        // the field shows the edge picture
    };
    // The box lets the marker's centre lie from -17 to +21 around the field's.
    const std::vector<Case> path = {
        {0, 0, 25, false},   {10, 15, 0, false},  {-5, 5, 15, false},
        {20, 20, -15, false}, {200, 0, 4, true},   {0, -200, 8, true},
    };
    Drawer d;
    d.game->FixedUpdate();  // the first step after a start neither checks nor moves
    for (const Case& c : path) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        d.Aim(c.dx, c.dy);
        const float before = d.game->PercentageDone;
        d.game->FixedUpdate();
        EXPECT_NEAR(d.game->PercentageDone - before, c.rate * d.dt, 1e-3f);
        EXPECT_EQ(d.game->BackgroundTexture == d.game->BackgroundTextureWrong, c.wrong);
    }
}

TEST(DexterityComponent, CentredMarkerWinsAt85) {
    Drawer d;
    d.drawer->Dexterity.TrickItem = true;
    d.Aim(0, 0);
    const int steps = d.RunUntilOver(1000);
    // 20 -> 85 at 25 a second, after the one still step.
    EXPECT_EQ(steps, 1 + static_cast<int>(std::ceil(65 / (25 * d.dt))));
    EXPECT_GE(d.game->PercentageDone, 85);
    EXPECT_FALSE(d.game->enabled());
    EXPECT_FALSE(d.w.referee->dexterity);
    EXPECT_FALSE(d.w.referee->cameraFrozen);
    EXPECT_EQ(d.pranko->unfreezes, 1);
    EXPECT_TRUE(d.game->StartDexterityAgain);  // a trick item's next use plays afresh
    EXPECT_FALSE(d.game->GrumInAnimation);
}

TEST(DexterityComponent, MarkerHeldAtTheEdgeLosesAt10AndWarnsGrumbold) {
    Drawer d;
    d.Aim(200, 200);  // pinned to the box's far corner: 42 away, the bar falls
    d.RunUntilOver(1000);
    EXPECT_LE(d.game->PercentageDone, 10);
    EXPECT_FALSE(d.game->enabled());
    EXPECT_EQ(d.pranko->unfreezes, 1);
    EXPECT_TRUE(d.game->StartDexterityAgain);
    // Grumbold stands (there is none walking): the alert waits for him.
    EXPECT_TRUE(d.game->GrumInAnimation);
}

TEST(DexterityComponent, CannotLoseGamePutsTheBarBackTo12) {
    Drawer d;
    d.drawer->Dexterity.CannotLose = true;
    d.Aim(200, 200);
    EXPECT_EQ(d.RunUntilOver(2000), 2000);
    EXPECT_TRUE(d.game->enabled());
    EXPECT_GT(d.game->PercentageDone, 10);
    EXPECT_LE(d.game->PercentageDone, 12);
    EXPECT_FALSE(d.game->GrumInAnimation);
    // It can still be won.
    d.Aim(0, 0);
    d.RunUntilOver(1000);
    EXPECT_GE(d.game->PercentageDone, 85);
}

// A lost game while Grumbold stands warns him only once he walks, from the
// guarded item's own frame.
TEST(DexterityComponent, LostGameAlertsAStandingGrumboldOnceHeWalks) {
    Drawer d(true, true);
    d.grumboldLegs->PlayLoopingAnimation(AnimationState::Stand_Left);
    d.Aim(200, 200);
    d.RunUntilOver(1000);
    ASSERT_FALSE(d.game->enabled());
    EXPECT_TRUE(d.game->GrumInAnimation);
    d.w.Frame(3);
    EXPECT_TRUE(d.game->GrumInAnimation);
    EXPECT_EQ(d.runOver->Item.get(), nullptr);
    d.grumboldLegs->PlayLoopingAnimation(AnimationState::Walk_Left);
    d.w.Frame();
    EXPECT_FALSE(d.game->GrumInAnimation);
    EXPECT_EQ(d.runOver->Item.get(), d.drawer);
}

// A catch or a sighting in the step that would have won or lost ends the
// game there: one clean-up, no win or loss after it, no alert for Grumbold.
TEST(DexterityComponent, CatchOrSightingEndsTheStepAfterItsCleanUp) {
    struct Case {
        const char* name;
        float bar, dx, dy;  // about to win or to lose
        bool caught;
        bool startAgain;    // a sighting restarts the game at the next use
    };
    for (const Case& c : {Case{"caught, winning", 84.99f, 0, 0, true, false},
                          Case{"caught, losing", 10.01f, 200, 200, true, false},
                          Case{"seen, winning", 84.99f, 0, 0, false, true},
                          Case{"seen, losing", 10.01f, 200, 200, false, true}}) {
        SCOPED_TRACE(c.name);
        Drawer d;
        d.game->FixedUpdate();
        d.game->PercentageDone = c.bar;
        d.Aim(c.dx, c.dy);
        if (c.caught)
            d.w.referee->gotCaught = true;
        else
            d.w.referee->grumboldSeesPranko = true;
        d.game->FixedUpdate();
        EXPECT_FALSE(d.game->enabled());
        EXPECT_FALSE(d.w.referee->dexterity);
        EXPECT_EQ(d.pranko->unfreezes, 1);
        EXPECT_FLOAT_EQ(d.game->PercentageDone, c.bar);
        EXPECT_FALSE(d.game->GrumInAnimation);
        EXPECT_EQ(d.game->StartDexterityAgain, c.startAgain);
    }
}

// The game holds the pointer while it runs and frees it on every way out:
// a win, a loss, a catch, the level decided, the object gone (the level left),
// and for as long as the clock stands or the window is away.
TEST(DexterityComponent, PointerIsHeldWhileItRunsAndFreedOnEveryWayOut) {
    enum class Out { Win, Lose, Caught, LevelDecided, Destroyed };
    for (Out out : {Out::Win, Out::Lose, Out::Caught, Out::LevelDecided, Out::Destroyed}) {
        SCOPED_TRACE(static_cast<int>(out));
        engine::Input::Reset();
        Drawer d;
        EXPECT_TRUE(engine::Input::pointerLocked());
        d.game->FixedUpdate();
        switch (out) {
            case Out::Win: d.Aim(0, 0); d.RunUntilOver(1000); break;
            case Out::Lose: d.Aim(200, 200); d.RunUntilOver(1000); break;
            case Out::Caught: d.w.referee->gotCaught = true; d.game->FixedUpdate(); break;
            case Out::LevelDecided: d.w.referee->gameEnding = true; d.game->FixedUpdate(); break;
            case Out::Destroyed: d.w.scene().Destroy(d.game->gameObject()); d.w.Frame(); break;
        }
        if (out != Out::Destroyed) {
            EXPECT_FALSE(d.game->enabled());
        }
        EXPECT_FALSE(engine::Input::pointerLocked());
    }
    engine::Input::Reset();
}

TEST(DexterityComponent, PauseAndFocusLossFreeThePointerUntilTheyEnd) {
    engine::Input::Reset();
    Drawer d;
    d.w.Frame();
    ASSERT_TRUE(engine::Input::pointerLocked());
    engine::Time::timeScale = 0;  // the in-game menu
    d.w.Frame();
    EXPECT_FALSE(engine::Input::pointerLocked());
    engine::Time::timeScale = 1;
    d.w.Frame();
    EXPECT_TRUE(engine::Input::pointerLocked());
    engine::Application::SetFocused(false);
    d.w.Frame();
    EXPECT_FALSE(engine::Input::pointerLocked());
    engine::Application::SetFocused(true);
    d.w.Frame();
    EXPECT_TRUE(engine::Input::pointerLocked());
    engine::Application::Reset();
    engine::Input::Reset();
}

// With the mouse held, its pushes steer the marker whether a button is down
// or not; a finger's movement steers it alike.
TEST(DexterityComponent, HeldMousePushesSteerTheMarkerLikeAFinger) {
    struct Case {
        const char* name;
        bool button;
        bool finger;
    };
    for (const Case& c : {Case{"push, no button", false, false}, Case{"push, button held", true, false},
                          Case{"finger", false, true}}) {
        SCOPED_TRACE(c.name);
        engine::Input::Reset();
        engine::Input::SetScreenHeight(800);
        Drawer d;
        d.game->FixedUpdate();
        d.game->FixedUpdate();  // the still step after the start
        d.Aim(0, 0);
        const engine::Rect before = d.game->ForegroundRect;
        engine::Input::BeginFrame();
        if (c.button) engine::Input::InjectMouseButton(0, true, {600, 400});
        if (c.finger) {
            engine::Input::InjectTouch(3, engine::TouchPhase::Began, {600, 400});
            engine::Input::BeginFrame();
            engine::Input::InjectTouch(3, engine::TouchPhase::Moved, {602, 399});
        } else {
            engine::Input::InjectPointerMotion({2, -1});  // right and up, in window pixels
        }
        d.game->FixedUpdate();
        // 2 pixels x 25 x one step to the right; up the screen is a smaller y.
        EXPECT_NEAR(d.game->ForegroundRect.x - before.x, 2 * 25 * d.dt, 1e-4f);
        EXPECT_NEAR(d.game->ForegroundRect.y - before.y, -1 * 25 * d.dt, 1e-4f);
    }
    engine::Input::Reset();
}

TEST(DexterityComponent, ZeroSizeScreenSkipsTheStep) {
    Drawer d;
    d.game->FixedUpdate();
    d.Aim(0, 0);
    engine::Screen::width = 0;
    engine::Screen::height = 0;
    const float before = d.game->PercentageDone;
    for (int i = 0; i < 5; ++i) d.game->FixedUpdate();
    EXPECT_FLOAT_EQ(d.game->PercentageDone, before);
    engine::Screen::width = 1280;
    engine::Screen::height = 800;
    d.game->FixedUpdate();
    EXPECT_FALSE(std::isnan(d.game->PercentageDone));
    EXPECT_GT(d.game->PercentageDone, before);
}

// The drift comes from the seeded random source: a seed gives one path.
TEST(DexterityComponent, DriftRepeatsWithTheSeed) {
    auto path = [](uint64_t seed) {
        engine::Random::InitState(seed);
        Drawer d(false);
        std::vector<float> xs;
        for (int i = 0; i < 3; ++i) {
            engine::Time::time = 2.0 * (i + 1);  // a fresh drift each step
            d.game->FixedUpdate();
            xs.push_back(d.game->UpdateMovementRandomVector.x);
            xs.push_back(d.game->UpdateMovementRandomVector.y);
            xs.push_back(d.game->ForegroundRect.x);
        }
        return xs;
    };
    const std::vector<float> a = path(7);
    EXPECT_EQ(a, path(7));
    EXPECT_NE(a, path(8));
    for (size_t i = 0; i < a.size(); i += 3) {
        EXPECT_GE(a[i], -20);
        EXPECT_LE(a[i], 20);
    }
}

// The fill picture turns about the field's centre and is clipped to the bar,
// so on screen it rises from the field's bottom edge; the marker comes last.
TEST(DexterityComponent, FillIsDrawnTurnedAndClippedToTheBar) {
    Drawer d;
    d.game->FieldAlarmFull = std::make_shared<engine::Texture>("Fill", 190, 190);
    d.game->ForegroundTexture = std::make_shared<engine::Texture>("Marker", 80, 80);
    d.game->PercentageDone = 50;
    d.w.Frame();
    const engine::Rect f = d.game->BackgroundRect;
    const float bar = f.height * d.game->PercentageDone / 100;
    std::vector<std::string> order;
    bool sawFill = false;
    for (const auto& c : d.w.runtime.lastDrawList().commands()) {
        if (c.kind != engine::DrawCommand::Kind::Texture || !c.texture) continue;
        order.push_back(c.texture->path());
        if (c.texture->path() != "Fill") continue;
        sawFill = true;
        EXPECT_FLOAT_EQ(c.depth, static_cast<float>(GUIDepth::BackHUD));
        ASSERT_TRUE(c.clipped);
        EXPECT_NEAR(c.clip.x, f.x, 1e-2f);
        EXPECT_NEAR(c.clip.y, f.y + f.height - bar, 1e-2f);
        EXPECT_NEAR(c.clip.width, f.width, 1e-2f);
        EXPECT_NEAR(c.clip.height, bar, 1e-2f);
        EXPECT_NEAR(c.matrix.a, -1, 1e-4f);
        EXPECT_NEAR(c.matrix.d, -1, 1e-4f);
    }
    EXPECT_TRUE(sawFill);
    EXPECT_EQ(order, (std::vector<std::string>{"Field", "Fill", "Marker"}));
}
