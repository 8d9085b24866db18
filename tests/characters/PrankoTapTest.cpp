/*
 * Drives a headless runtime frame by frame with injected mouse input and checks how Pranko answers
 * a tap: he walks, keeps it for later, ignores it or leaves his hiding place. PrankoWorld builds
 * the scene but hands it to the runtime only at the first Frame call, so a test can change fields
 * before the scene starts. From then on Tap turns a world point into pixels and sends press and
 * release through the input hook, and the test reads the outcome from Pranko's fields. The worlds
 * share static engine state, which is reset when one is built and again when it goes, so two must
 * not be alive at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../support/FakeReferee.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/IPrankoHud.h"
#include "game/core/ITutorialCamera.h"
#include "game/characters/Pranko.h"
#include "game/items/HideItem.h"
#include "game/world/Inventory.h"
#include "game/items/InventoryManager.h"
#include "game/nav/Path.h"
#include "game/nav/Zone.h"
#include "game/nav/ZoneController.h"

namespace {

using zdr::AnimationState;
using S = AnimationState;

// Lets a test decide whether the HUD claims a click; with the default false a tap goes on to the
// room.
class Hud : public engine::Component, public zdr::IPrankoHud {
public:
    bool takesTaps = false;
    bool CheckClick() override { return takesTaps; }
    void ClearDescription() override {}
};

// A tutorial director in the middle of showing Grumbold at work.
class FollowingDirector : public engine::Component, public zdr::ITutorialCamera {
public:
    bool IsFollowingGrumbold() const override { return true; }
    bool IsDirectingCamera() const override { return true; }
    // The class has no start hook that enlists it, so a test calls this after AddComponent.
    void Join() { Enlist(this); }
};

// One room seen by a camera, with Pranko standing on its floor line at
// x = -2 and a hiding place. Taps are pressed in one frame, released in the
// next, as a player's are.
class PrankoWorld {
public:
    // The backend's step of 1/50 s makes each frame 0.02 s, and the frame counts in the tests are
    // chosen for that. Changing it shifts when animations end.
    PrankoWorld() : backend(800, 600, 1.0 / 50), runtime(backend), pending_(std::make_unique<engine::Scene>("Taps")) {
        engine::ClassState::ResetAll();
        engine::Time::Reset();
        // The old level is kept so that the destructor can put it back; in between only errors
        // reach stderr.
        quietFrom_ = engine::Log::StderrLevel();
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Scene& s = *pending_;
        auto& cam = s.CreateObject("MainCamera");
        cam.SetTag("MainCamera");
        cam.SetPosition({0, 0, -10});
        cam.AddComponent<engine::Camera>()->orthographicSize = 3;
        auto& controller = s.CreateObject("ZoneController");
        controller.SetTag("ZoneController");
        controller.AddComponent<zdr::ZoneController>();
        auto& room = s.CreateObject("Zone01");
        room.SetTag("Zone");
        zone = room.AddComponent<zdr::Zone>();
        // Matches the y of -1 at which Pranko and the closet are placed.
        zone->HeightDelta = -1;
        zone->PlayLeft = -2.6f;
        zone->PlayRight = 2.6f;
        // Around the origin this box spans x from -3 to 3 and y from -1.5 to 1.5. Taps meant for
        // the room must fall inside it.
        room.AddComponent<engine::BoxCollider>()->size = {6, 3, 1};
        auto& closet = s.CreateObject("Closet");
        closet.SetPosition({2, -1, 0});
        hideItem = closet.AddComponent<zdr::HideItem>();
        hideItem->Zone = zone;
        auto& go = s.CreateObject("Pranko");
        go.SetPosition({-2, -1, 0});
        pranko = go.AddComponent<zdr::Pranko>();
        pranko->Zone = zone;
        // Skips the greeting, so that he is free to take taps from the start. The entrance test
        // clears it again before its first frame.
        pranko->FinishedEntrance = true;
        pranko->RunningForceMagnitude = pranko->ForceMagnitude = 2;
        inventory = go.AddComponent<zdr::InventoryManager>();
        pranko->InvManager = inventory;
        auto* c = go.AddComponent<zdr::PawnAnimationController>();
        pranko->AnimController = c;
        // The range goes by the numbers of the enum, so reordering AnimationState changes which
        // states get a looping animation here.
        for (int st = 0; st <= 11; ++st) c->Animations.push_back(Anim(static_cast<S>(st), true, false));
        // Blocking animations make him busy: a tap during one is stored. NoNo, Hide_In and
        // Hide_Out below also play once but do not block.
        for (S st : {S::MakeTrick, S::Hello, S::WinGame, S::LoseGame}) c->Animations.push_back(Anim(st, false, true));
        for (S st : {S::NoNo, S::Hide_In, S::Hide_Out}) c->Animations.push_back(Anim(st, false, false));
        referee = s.CreateObject("GameInfo").AddComponent<testsupport::FakeReferee>();
        referee->pranko = pranko;
        zdr::IGameInfo::SetCurrent(referee);
        hud = s.CreateObject("HUD").AddComponent<Hud>();
        zdr::IPrankoHud::SetCurrent(hud);
    }
    // The hook and the scene are let go before the shared state is reset, so that the next world,
    // as in the loops over cases, begins with fresh statics.
    ~PrankoWorld() {
        runtime.SetInputHook(nullptr);
        runtime.SetScene(nullptr);
        engine::ClassState::ResetAll();
        engine::Time::Reset();
        engine::Log::SetStderrLevel(quietFrom_);
    }

    static zdr::PawnAnimationInstance Anim(S state, bool loop, bool blocking) {
        zdr::PawnAnimationInstance a;
        a.Name = state;
        a.Type = loop ? zdr::AnimationType::Looping : zdr::AnimationType::Single;
        a.Blocking = blocking;
        a.FrameRate = 10;
        a.StartFrame = 0;
        // At 50 frames a second the 0.4 s last 20 frames, which is why the tests run 25 to get
        // past the end.
        a.EndFrame = 3;  // four frames: 0.4 s
        a.SheetColumns = 4;
        a.SheetRows = 1;
        return a;
    }

    // The first call hands the scene over and leaves pending_ empty, so this happens once. With n
    // = 0 no frame is run.
    void Frame(int n = 1) {
        if (pending_) runtime.SetScene(std::move(pending_));
        for (int i = 0; i < n; ++i) runtime.Frame();
    }
    // Pixels (y down) of a world point.
    static engine::Vector2 Screen(engine::Vector3 world) {
        // Needs the main camera, so call it after the first Frame. The screen point counts y from
        // the bottom while input counts from the top, hence the subtraction: with a height of 600,
        // a y of 220 becomes 380.
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, static_cast<float>(engine::Screen::height) - p.y};
    }
    // The hook injects on every frame it is set for, so it is removed after the press frame and
    // again after the release frame. heldFrames includes the press frame: 1 adds no frame in
    // between, and 30 adds 29, so a tap takes heldFrames + 1 frames in all.
    void Tap(engine::Vector3 world, int heldFrames = 1) {
        const engine::Vector2 at = Screen(world);
        runtime.SetInputHook([at] {
            engine::Input::InjectMouseMove(at);
            engine::Input::InjectMouseButton(0, true, at);
        });
        Frame();
        runtime.SetInputHook(nullptr);
        Frame(heldFrames - 1);
        runtime.SetInputHook([at] { engine::Input::InjectMouseButton(0, false, at); });
        Frame();
        runtime.SetInputHook(nullptr);
    }
    // Asks for both the flag and a path, so a move request that found no path does not count as
    // walking.
    bool Walking() const { return pranko->MoveLocationChanged && pranko->MovePath; }

    // Declared before the runtime that is built from it, so it is constructed first and destroyed
    // last.
    engine::HeadlessBackend backend;
    engine::Runtime runtime;
    zdr::Zone* zone = nullptr;
    zdr::HideItem* hideItem = nullptr;
    zdr::Pranko* pranko = nullptr;
    zdr::InventoryManager* inventory = nullptr;
    testsupport::FakeReferee* referee = nullptr;
    Hud* hud = nullptr;

private:
    std::unique_ptr<engine::Scene> pending_;
    engine::LogLevel quietFrom_{};
};

// Inside the room's box, a little above the floor line and three units to the right of Pranko's
// start at x = -2.
const engine::Vector3 kFloorPoint{1, -0.8f, 0};

// Each case gets a world of its own and one frame to start it; only then is the setup applied and
// the tap made, so no state leaks from one case to the next.
TEST(PrankoTaps, WhatATapDoesDependsOnWhatHeIsDoing) {
    enum class Then { Walks, Stored, Ignored, LeavesHiding };
    struct Case {
        const char* what;
        std::function<void(PrankoWorld&)> setup;
        Then then;
    };
    const Case cases[] = {
        {"standing", [](PrankoWorld&) {}, Then::Walks},
        {"busy with a blocking animation",
         [](PrankoWorld& w) { w.pranko->AnimController->PlaySingleAnimation(S::MakeTrick); }, Then::Stored},
        {"input locked", [](PrankoWorld& w) { w.pranko->InputLocked = true; }, Then::Stored},
        {"frozen", [](PrankoWorld& w) { w.pranko->Freeze(); }, Then::Ignored},
        {"the HUD takes the tap", [](PrankoWorld& w) { w.hud->takesTaps = true; }, Then::Ignored},
        {"the pointer is over the HUD", [](PrankoWorld& w) { w.pranko->MouseOverHUD = true; }, Then::Ignored},
        {"a camera drag", [](PrankoWorld& w) { w.pranko->SetClickCanceled(true); }, Then::Ignored},
        {"a tutorial camera follows Grumbold",
         [](PrankoWorld& w) { w.pranko->gameObject().AddComponent<FollowingDirector>()->Join(); }, Then::Ignored},
        {"hidden", [](PrankoWorld& w) { w.pranko->Hide(w.hideItem); }, Then::LeavesHiding},
        {"climbing into hiding",
         [](PrankoWorld& w) {
             // The case before this one calls Hide alone, and there a tap brings him out. With
             // Hide_In running on top and the controller's Hidden flag not set, the same tap is
             // dropped.
             w.pranko->Hide(w.hideItem);
             w.pranko->AnimController->PlaySingleAnimation(S::Hide_In);
         },
         Then::Ignored},
        // The climb stays his current animation once it has hidden him.
        {"hidden, the climb over",
         [](PrankoWorld& w) {
             w.pranko->Hide(w.hideItem);
             w.pranko->AnimController->PlaySingleAnimation(S::Hide_In);
             // The one difference from the case above: this flag, not the current animation, tells
             // that the climb is over.
             w.pranko->AnimController->Hidden = true;
         },
         Then::LeavesHiding},
    };
    for (const Case& c : cases) {
        PrankoWorld w;
        w.Frame();
        c.setup(w);
        w.Tap(kFloorPoint);
        // Read after the tap, so false means that he has come out.
        const bool hidden = w.pranko->Hiding;
        switch (c.then) {
            case Then::Walks: EXPECT_TRUE(w.Walking()) << c.what; break;
            case Then::Stored:
                EXPECT_FALSE(w.Walking()) << c.what;
                EXPECT_TRUE(w.pranko->HasMouseInputStored) << c.what;
                break;
            case Then::Ignored:
                EXPECT_FALSE(w.Walking()) << c.what;
                // Not stored either, so nothing is left to replay once the obstacle is gone.
                EXPECT_FALSE(w.pranko->HasMouseInputStored) << c.what;
                break;
            case Then::LeavesHiding:
                EXPECT_FALSE(hidden) << c.what;
                // Shows that he really was hidden before; the check on hidden alone would also
                // pass if Hide had done nothing.
                EXPECT_TRUE(w.pranko->WasHiding) << c.what;
                EXPECT_FALSE(w.Walking()) << c.what << ": the tap only brings him out";
                break;
        }
    }
}

TEST(PrankoTaps, TheLastTapMadeWhileBusyIsReplayedWhenTheAnimationEnds) {
    PrankoWorld w;
    w.Frame();
    w.pranko->AnimController->PlaySingleAnimation(S::MakeTrick);
    // The two taps aim at different places, x = -1.5 and x = 1, so the end of the path tells which
    // one was kept. Together they take 4 of the animation's 20 frames, so he is still busy for
    // both.
    w.Tap({-1.5f, -0.8f, 0});
    w.Tap(kFloorPoint);  // the second wins
    ASSERT_TRUE(w.pranko->HasMouseInputStored);
    EXPECT_FALSE(w.Walking());
    w.Frame(25);  // the trick animation ends
    EXPECT_FALSE(w.pranko->HasMouseInputStored);
    ASSERT_TRUE(w.Walking());
    EXPECT_NEAR(w.pranko->MovePath->Steps.back().TargetLocation.x, kFloorPoint.x, 0.05f);
}

TEST(PrankoTaps, WhileTheTrickCameraRunsTapsWaitAndAfterItHeIsFree) {
    PrankoWorld w;
    w.Frame();
    w.referee->trickCamera = true;
    // Pranko takes over the referee's camera state during a frame, so one has to pass after each
    // change before a tap is made.
    w.Frame();
    w.Tap(kFloorPoint);
    EXPECT_TRUE(w.pranko->HasMouseInputStored);
    EXPECT_FALSE(w.Walking());
    w.referee->trickCamera = false;
    w.Frame();
    EXPECT_FALSE(w.pranko->InputLocked) << "unlocked once the camera is off";
    w.Tap(kFloorPoint);
    EXPECT_TRUE(w.Walking());
}

TEST(PrankoTaps, ATapBeforeTheEntranceIsOverWaitsForTheGreeting) {
    PrankoWorld w;
    // Has to come before the first frame, which locks the input because of it.
    w.pranko->FinishedEntrance = false;
    w.Frame();
    EXPECT_TRUE(w.pranko->InputLocked);
    w.pranko->AnimController->PlaySingleAnimation(S::Hello);
    w.Tap(kFloorPoint);
    EXPECT_TRUE(w.pranko->HasMouseInputStored);
    // The tap used 2 of the greeting's 20 frames, so 25 more see it end. That marks the entrance
    // as finished, unlocks the input and replays the stored tap.
    w.Frame(25);
    EXPECT_TRUE(w.pranko->FinishedEntrance);
    EXPECT_FALSE(w.pranko->InputLocked);
    EXPECT_TRUE(w.Walking()) << "the stored tap goes once he has greeted";
}

TEST(PrankoTaps, ATapOnNothingKeepsTheWalkButPutsTheObjectAway) {
    PrankoWorld w;
    w.Frame();
    w.Tap(kFloorPoint);
    ASSERT_TRUE(w.Walking());
    // Remembered before the second tap, so that the comparison below shows the walk was neither
    // dropped nor planned anew.
    const auto path = w.pranko->MovePath;
    auto glue = std::make_shared<zdr::Inventory>();
    glue->Type = zdr::InventoryType::IT_Glue;
    w.inventory->AddInventory({glue});
    w.pranko->SetUsedInventory(glue);
    // The box ends at y = 1.5, so this point hits nothing in the room although the press itself
    // reaches the game.
    w.Tap({0, 2.8f, 0});  // above the room: no pick box
    EXPECT_EQ(w.pranko->MovePath, path) << "the walk goes on";
    EXPECT_FALSE(w.pranko->UsedInventory());
    EXPECT_EQ(w.pranko->State, zdr::PrankoState::Hover);
}

// With empty hands the same tap starts a walk; here putting the object away uses it up.
TEST(PrankoTaps, WithAnObjectInHandAFloorTapOnlyPutsItAway) {
    PrankoWorld w;
    w.Frame();
    auto glue = std::make_shared<zdr::Inventory>();
    glue->Type = zdr::InventoryType::IT_Glue;
    w.inventory->AddInventory({glue});
    w.pranko->SetUsedInventory(glue);
    w.Tap(kFloorPoint);
    EXPECT_FALSE(w.Walking());
    EXPECT_FALSE(w.pranko->UsedInventory());
}

TEST(PrankoTaps, AHeldPressIsStillATapAndRunsUnlessHeSneaks) {
    for (bool sneak : {false, true}) {
        PrankoWorld w;
        w.Frame();
        if (sneak) w.pranko->ToggleSneak();
        w.Tap(kFloorPoint, 30);  // 0.6 s
        ASSERT_TRUE(w.Walking()) << "sneak " << sneak;
        // The walk has begun, but the animation needs a few frames to follow. He goes from x = -2
        // towards x = 1, hence the states for moving right.
        w.Frame(3);
        EXPECT_EQ(w.pranko->AnimController->AnimState(), sneak ? S::Walk_Right : S::Run_Right);
        EXPECT_EQ(w.pranko->IsInUrgentMove(), !sneak);
    }
}

// A touchpad tap or a quick click: press and release reach the engine in one frame.
TEST(PrankoTaps, AClickDownAndUpInOneFrameIsATap) {
    struct Case {
        const char* what;
        // In the table above the same flag makes a tap spread over two frames come to nothing. A
        // press and release within one frame must still get through.
        bool dragBefore;
    };
    for (const Case& c : {Case{"first touch", false}, Case{"right after a camera drag", true}}) {
        PrankoWorld w;
        w.Frame();
        if (c.dragBefore) w.pranko->SetClickCanceled(true);
        const engine::Vector2 at = PrankoWorld::Screen(kFloorPoint);
        w.runtime.SetInputHook([at] {
            engine::Input::InjectMouseMove(at);
            engine::Input::InjectMouseButton(0, true, at);
            engine::Input::InjectMouseButton(0, false, at);
        });
        w.Frame();
        w.runtime.SetInputHook(nullptr);
        EXPECT_TRUE(w.Walking()) << c.what;
        w.Frame(10);
        EXPECT_GT(w.pranko->position().x, -1.9f) << c.what << ": he is on his way";
    }
}

TEST(PrankoTaps, TheSecondEditionNeverSneaks) {
    PrankoWorld w;
    w.pranko->ZDR2Path = true;
    w.Frame();
    // The toggle itself is still recorded, but with ZDR2Path set it does not carry over to
    // Sneaking.
    w.pranko->ToggleSneak();
    EXPECT_TRUE(w.pranko->MbSneakToggle);
    EXPECT_FALSE(w.pranko->Sneaking);
}

// A finish asked for too early is remembered in ShouldPlayFinish. No frame runs between the calls,
// so each one tests the conditions afresh: hiding refuses the first, warping the second, and the
// third plays.
TEST(PrankoFinish, TheFinishWaitsUntilHeIsOutOfHiding) {
    PrankoWorld w;
    w.Frame();
    w.pranko->Hide(w.hideItem);
    w.pranko->PlayFinishAnimation();
    EXPECT_TRUE(w.pranko->ShouldPlayFinish);
    EXPECT_FALSE(w.pranko->IsPlayingFinish);
    EXPECT_FALSE(w.pranko->Hiding) << "he is brought out";
    w.pranko->IsWarping = true;
    w.pranko->PlayFinishAnimation();
    EXPECT_FALSE(w.pranko->IsPlayingFinish) << "nor while he is inside a door";
    w.pranko->IsWarping = false;
    w.pranko->PlayFinishAnimation();
    EXPECT_TRUE(w.pranko->IsPlayingFinish);
    EXPECT_EQ(w.pranko->AnimController->AnimState(), S::LoseGame) << "the referee says the game is not won";
}

}  // namespace
