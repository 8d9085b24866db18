/*
 * Drives a camera pan and an item show through a headless runtime with fixed time steps and checks
 * positions, animations and warnings at given moments. A test first builds its objects in the
 * fixture's scene; the first RunTo hands that scene to the runtime, and later calls only advance
 * it, so the times within a test must rise. Expected positions follow from hold time, glide speed
 * and distance, with a tolerance for frames that fall late.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/animation/ItemAnimationController.h"
#include "game/demo/DemoCameraPan.h"
#include "game/demo/DemoItemShow.h"
#include "game/demo/DemoTour.h"
#include "game/pathdebug/PathDebugDriver.h"
#include "game/pathdebug/PathDebugPawn.h"
#include "game/nav/Zone.h"

using zdr::ItemAnimationState;

namespace {

// A headless run at 50 frames a second of a scene built in code.
class DemoDriversTest : public ::testing::Test {
protected:
    // The backend turns this into a step of 0.02 s, which is the finest time the checks below can
    // tell apart.
    static constexpr int kFramesPerSecond = 50;

    engine::HeadlessBackend backend{800, 600, 1.0 / kFramesPerSecond};
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::Scene> pending = std::make_unique<engine::Scene>("Drivers");
    // Stays usable after pending is moved into the runtime, since moving the unique_ptr leaves the
    // scene itself where it is. It must be declared after pending, from which it is initialized.
    engine::Scene* scene = pending.get();

    void SetUp() override {
        // Class state and time are global, so each test starts from a reset and leaves one behind.
        engine::ClassState::ResetAll();
        engine::Time::Reset();
        runtime = std::make_unique<engine::Runtime>(backend);
    }
    void TearDown() override {
        // The runtime goes first, so that whatever it tears down still finds the clock and the
        // class state as the test left them.
        runtime.reset();
        engine::Time::Reset();
        engine::ClassState::ResetAll();
    }
    // Runs until `seconds` of game time have passed since the scene began.
    void RunTo(double seconds) {
        // Only the first call finds a pending scene; objects are set up before it so that they
        // begin with the scene. The small margin in the loop below keeps rounding in the summed
        // 0.02 s steps from costing an extra frame, and a time already reached runs no frame.
        if (pending) runtime->SetScene(std::move(pending));
        while (engine::Time::time + 1e-6 < seconds) runtime->Frame();
    }
    // An item controller with a one-cell idle loop and a three-cell single
    // flourish at 10 frames a second (0.3 s).
    zdr::ItemAnimationController& Controller(engine::GameObject& go) {
        auto* c = go.AddComponent<zdr::ItemAnimationController>();
        auto sheet = std::make_shared<engine::Texture>("Drivers/Sheet", 300, 100);
        auto add = [&](ItemAnimationState name, zdr::AnimationType type, int cells) {
            zdr::ItemAnimationInstance a;
            a.Name = name;
            a.Type = type;
            a.FrameRate = 10;
            a.StartFrame = 0;
            // The end frame is inclusive: three cells run from 0 to 2, which makes the 0.3 s at 10
            // frames a second, and the single idle cell starts and ends on 0.
            a.EndFrame = cells - 1;
            a.SheetColumns = cells;
            a.SheetRows = 1;
            a.SheetTexture = sheet;
            c->Animations.push_back(a);
        };
        add(ItemAnimationState::N2TrickItemIdleNormal, zdr::AnimationType::Looping, 1);
        add(ItemAnimationState::N2TrickItemUseNormal, zdr::AnimationType::Single, 3);
        return *c;
    }
};

TEST_F(DemoDriversTest, TheCameraHoldsThenGlidesEasedOntoEachStopAndGoesRound) {
    auto& camera = scene->CreateObject("Camera");
    camera.SetLocalPosition({0, 1, -10});
    auto* pan = camera.AddComponent<zdr::DemoCameraPan>();
    pan->StopsX = {4, -2};
    pan->HoldSeconds = 1;
    pan->GlideSpeed = 2;  // 4 units in 2 s, then 6 units in 3 s
    struct Case {
        double at;
        float x;
        const char* what;
    };
    // The timetable is hold to 1, glide to 3, hold to 4, glide to 7, hold to 8. The eased value at
    // 1.5 s, a quarter of the way in time, is 4 * (3 * 0.25^2 - 2 * 0.25^3) = 0.625.
    const Case cases[] = {
        {0.9, 0, "holding where it stands"},
        {1.5, 0.625f, "a quarter into the glide: eased, behind the even pace of 1"},
        {2.0, 2, "half way at half time"},
        {3.0, 4, "on the first stop"},
        {3.9, 4, "holding there"},
        {5.5, 1, "half way to the second stop"},
        {7.5, -2, "on the second stop"},
    };
    // A frame at full glide is 0.06 units; the glide may end a frame late.
    for (const Case& c : cases) {
        RunTo(c.at);
        EXPECT_NEAR(camera.localPosition().x, c.x, 0.07f) << c.what << " (at " << c.at << " s)";
        EXPECT_EQ(camera.localPosition().y, 1) << "only x moves";
        EXPECT_EQ(camera.localPosition().z, -10) << "only x moves";
    }
    // Round again: each hold and glide may end a frame late, so only the way.
    RunTo(8.5);
    // At 8.5 s the glide back has run for about half a second, at 9.5 s for about one and a half,
    // which is half of the 6 units. The bounds ask only that the camera has left -2, gained more
    // than 1 and not yet reached 4.
    const float before = camera.localPosition().x;
    RunTo(9.5);
    EXPECT_GT(before, -2);
    EXPECT_GT(camera.localPosition().x, before + 1) << "back towards the first stop";
    EXPECT_LT(camera.localPosition().x, 4);
}

TEST_F(DemoDriversTest, AWatchedWalkerHeadingForItsZoneBreaksInOnTheRoundWhichGoesOnAfterwards) {
    auto* kitchen = scene->CreateObject("Kitchen").AddComponent<zdr::Zone>();
    auto* cellar = scene->CreateObject("Cellar").AddComponent<zdr::Zone>();
    auto& walkerObject = scene->CreateObject("Walker");
    auto* walker = walkerObject.AddComponent<zdr::PathDebugPawn>();
    // The walker starts in the zone of stop 0, so there is no way to watch at first and the camera
    // makes its round.
    walker->Zone = kitchen;
    walkerObject.AddComponent<zdr::PathDebugDriver>();
    auto* tour = walkerObject.AddComponent<zdr::DemoTour>();
    tour->StartDelay = 1000;  // the test moves the tour and the walker itself
    tour->Stops.resize(2);
    tour->Stops[0].Zone = kitchen;
    tour->Stops[1].Zone = cellar;

    auto& camera = scene->CreateObject("Camera");
    camera.SetLocalPosition({0, 1, -10});
    auto* pan = camera.AddComponent<zdr::DemoCameraPan>();
    pan->StopsX = {4};
    pan->HoldSeconds = 1;
    pan->GlideSpeed = 2;
    pan->Watch = tour;
    // The watch begins once the tour's current stop lies in this zone, while the walker is still
    // elsewhere. The view is taken up only when the walker's own Zone is this one.
    pan->WatchZone = cellar;
    pan->WatchView = {1, -3, 0};
    auto at = [&](float x, float y, const char* what) {
        EXPECT_NEAR(camera.localPosition().x, x, 0.07f) << what << " (at " << engine::Time::time << " s)";
        EXPECT_NEAR(camera.localPosition().y, y, 0.07f) << what << " (at " << engine::Time::time << " s)";
        // WatchView has z 0, but the camera has to keep its own depth.
        EXPECT_EQ(camera.localPosition().z, -10) << what;
    };

    RunTo(2);
    at(2, 1, "half way to the first stop");
    EXPECT_FALSE(pan->Watching);
    tour->StopIndex = 1;  // sets off for the cellar
    // The camera turns back from x 2, which takes 1 s at speed 2, so it is there at about 3.0.
    RunTo(3.2);
    at(0, 1, "back where it started, to watch the way");
    EXPECT_TRUE(pan->Watching);
    walker->Zone = cellar;
    // From (0, 1) to (1, -3) is the square root of 17, about 4.12 units or 2.06 s, so the camera
    // arrives near 5.3.
    RunTo(5.7);  // a glide of 4.1 units
    at(1, -3, "looking into the cellar");
    RunTo(6.5);
    at(1, -3, "holding there while the walker stays");
    tour->StopIndex = 0;  // off to the kitchen again
    walker->Zone = kitchen;
    // 3 units across and 4 up make the 5, which take 2.5 s from 6.5, so the camera arrives at
    // about 9.0, just before the check.
    RunTo(9.1);  // 5 units back to the stop it left
    at(4, 1, "on the stop it was gliding to");
    EXPECT_FALSE(pan->Watching);
    EXPECT_EQ(pan->StopIndex, 0);
}

TEST_F(DemoDriversTest, AWatchWithoutItsZoneIsNamedAndIgnored) {
    auto& walkerObject = scene->CreateObject("Walker");
    walkerObject.AddComponent<zdr::PathDebugPawn>();
    walkerObject.AddComponent<zdr::PathDebugDriver>();
    auto* tour = walkerObject.AddComponent<zdr::DemoTour>();
    tour->StartDelay = 1000;
    auto& camera = scene->CreateObject("Camera");
    camera.SetLocalPosition({0, 1, -10});
    auto* pan = camera.AddComponent<zdr::DemoCameraPan>();
    pan->StopsX = {4};
    pan->HoldSeconds = 1;
    pan->GlideSpeed = 2;
    // Watch is set while WatchZone stays unset, the combination the warning is about.
    pan->Watch = tour;
    // Opened before RunTo, because the scene begins only there and the warning can come no
    // earlier.
    engine::LogCapture log;
    // One second of hold and two of glide put the camera on x 4 at 3.0, the same timetable as
    // without a watch.
    RunTo(3.1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Camera: DemoCameraPan.WatchZone: no zone; the watch is ignored"));
    EXPECT_NEAR(camera.localPosition().x, 4, 0.07f) << "the round goes on";
    EXPECT_FALSE(pan->Watching);
}

TEST_F(DemoDriversTest, WithoutStopsTheCameraStays) {
    auto& camera = scene->CreateObject("Camera");
    camera.SetLocalPosition({3, 0, -10});
    // With no hold time, a pan that had somewhere to go would set off at once, so an exact x of 3
    // after 2 s shows that it did not move.
    camera.AddComponent<zdr::DemoCameraPan>()->HoldSeconds = 0;
    RunTo(2);
    EXPECT_EQ(camera.localPosition().x, 3);
}

TEST_F(DemoDriversTest, AnItemIdlesFlourishesOnScheduleAndIdlesAgain) {
    auto& item = scene->CreateObject("Fridge");
    auto& look = scene->CreateObject("Look", &item);  // the controller may sit below the show
    zdr::ItemAnimationController& controller = Controller(look);
    auto* show = item.AddComponent<zdr::DemoItemShow>();
    show->Idle = ItemAnimationState::N2TrickItemIdleNormal;
    show->Flourish = ItemAnimationState::N2TrickItemUseNormal;
    show->FirstAfter = 0.5f;
    show->Every = 2;
    struct Case {
        double at;
        ItemAnimationState playing;
        int flourishes;
    };
    // The flourishes run from 0.5 to 0.8 and from 2.5 to 2.8, so Every counts from start to start.
    // Counted from the end of the first, the second would begin at 2.8 and the check at 2.6 would
    // still find the idle loop.
    const Case cases[] = {
        {0.3, ItemAnimationState::N2TrickItemIdleNormal, 0},
        {0.6, ItemAnimationState::N2TrickItemUseNormal, 1},
        {1.2, ItemAnimationState::N2TrickItemIdleNormal, 1},  // the flourish ended, not held on its last cell
        {2.4, ItemAnimationState::N2TrickItemIdleNormal, 1},
        {2.6, ItemAnimationState::N2TrickItemUseNormal, 2},
        {3.2, ItemAnimationState::N2TrickItemIdleNormal, 2},
    };
    for (const Case& c : cases) {
        RunTo(c.at);
        EXPECT_EQ(controller.AnimState(), c.playing) << "at " << c.at << " s";
        EXPECT_EQ(show->Flourishes, c.flourishes) << "at " << c.at << " s";
    }
}

TEST_F(DemoDriversTest, AnItemShowNamesWhatItCannotPlay) {
    struct Case {
        const char* name;
        bool withController;
        ItemAnimationState idle;
        const char* warning;
    };
    // Both objects share one scene and one run; each warning leads with its object's name, which
    // tells them apart. Controller adds just the two N2TrickItem animations, so FlowerDie is not
    // among them.
    const Case cases[] = {
        {"Bare", false, ItemAnimationState::N2TrickItemIdleNormal, "Bare: DemoItemShow: no item animation controller"},
        {"Wrong", true, ItemAnimationState::FlowerDie, "Wrong: DemoItemShow: the controller has no animation FlowerDie"},
    };
    for (const Case& c : cases) {
        auto& go = scene->CreateObject(c.name);
        if (c.withController) Controller(go);
        go.AddComponent<zdr::DemoItemShow>()->Idle = c.idle;
    }
    engine::LogCapture log;
    RunTo(0.1);
    for (const Case& c : cases) EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.name;
}

}  // namespace
