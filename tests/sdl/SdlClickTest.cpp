/*
 * Feeds made-up mouse events through SDL and the game's own frame loop, and checks that a press
 * and release read in the same frame still send Pranko walking. The world builds backend, runtime
 * and scene in that order. A test then turns world points into window pixels, queues events for
 * them and runs frames, in which the events are read and acted on. Clock, input and class state
 * are global to the process, so the world resets them when it is built and again when it ends, and
 * only one world should live at a time.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "../support/FakeReferee.h"
#include "../support/TestAnimation.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Pranko.h"
#include "game/hud/CameraMover.h"
#include "game/items/InventoryManager.h"
#include "game/nav/Zone.h"
#include "game/nav/ZoneController.h"

namespace {

using zdr::AnimationState;

// A room in an offscreen window, its camera under the player's drag, and
// Pranko at x = -2 on its floor line. Input arrives as SDL events, queued
// before a frame and read by the backend's pump in that frame.
class SdlClickWorld {
public:
    SdlClickWorld() {
        // SDL reads this variable when its video part starts, so it must be set before the backend
        // is created. The last argument replaces a value that is already there.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::ClassState::ResetAll();
        engine::Time::Reset();
        engine::Input::Reset();
        quietFrom_ = engine::Log::StderrLevel();
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::SdlOptions o;
        o.width = 800;
        o.height = 600;
        o.software = true;
        o.audio = false;
        o.fixedStep = 1.0 / 60;
        backend_ = engine::SdlBackend::Create(o);
        // Without a backend runtime_, pranko and camera stay null. A test must therefore check
        // ok() before it touches anything else.
        if (!backend_) return;
        runtime_ = std::make_unique<engine::Runtime>(*backend_);

        auto scene = std::make_unique<engine::Scene>("Clicks");
        engine::Scene& s = *scene;
        auto& cam = s.CreateObject("MainCamera");
        cam.SetTag("MainCamera");
        cam.SetPosition({0, 0, -10});
        cam.AddComponent<engine::Camera>()->orthographicSize = 3;
        auto& controller = s.CreateObject("ZoneController");
        controller.SetTag("ZoneController");
        controller.AddComponent<zdr::ZoneController>();
        auto& room = s.CreateObject("Zone01");
        room.SetTag("Zone");
        auto* zone = room.AddComponent<zdr::Zone>();
        zone->HeightDelta = -1;
        // Pranko starts at x = -2 and the test clicks 2.5 to his right, at 0.5 from that start,
        // which lies between these two limits.
        zone->PlayLeft = -2.6f;
        zone->PlayRight = 2.6f;
        room.AddComponent<engine::BoxCollider>()->size = {6, 3, 1};
        auto& go = s.CreateObject("Pranko");
        go.SetPosition({-2, -1, 0});
        pranko = go.AddComponent<zdr::Pranko>();
        pranko->Zone = zone;
        pranko->FinishedEntrance = true;
        pranko->RunningForceMagnitude = pranko->ForceMagnitude = 2;
        pranko->InvManager = go.AddComponent<zdr::InventoryManager>();
        auto* c = go.AddComponent<zdr::PawnAnimationController>();
        pranko->AnimController = c;
        // The states with values 0 to 11 each get a strip, so the controller has something to play
        // for whichever of them Pranko enters.
        for (int st = 0; st <= 11; ++st)
            c->Animations.push_back(
                testsupport::FourFrameAnimation(static_cast<AnimationState>(st), zdr::AnimationType::Looping));
        camera = cam.AddComponent<zdr::CameraMover>();
        camera->Pranko = pranko;
        auto* referee = s.CreateObject("GameInfo").AddComponent<testsupport::FakeReferee>();
        referee->pranko = pranko;
        // The scene owns the referee, as it does its other components; it is made current before
        // the first frame, so code that asks for the game info in that frame finds it.
        zdr::IGameInfo::SetCurrent(referee);
        runtime_->SetScene(std::move(scene));
        // One frame runs before the test gets the world, so the events it queues are not read in
        // the scene's very first frame.
        runtime_->Frame();
    }
    ~SdlClickWorld() {
        // Taken down in the reverse of the building order: the scene goes while the runtime still
        // stands, and the runtime goes before the backend it was given by reference. The check
        // covers a world whose backend could not be made.
        if (runtime_) runtime_->SetScene(nullptr);
        runtime_.reset();
        backend_.reset();
        engine::Input::Reset();
        engine::ClassState::ResetAll();
        engine::Time::Reset();
        engine::Log::SetStderrLevel(quietFrom_);
    }
    bool ok() const { return runtime_ != nullptr; }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) runtime_->Frame();
    }
    // Pixels (y down) of a world point.
    static SDL_Point Pixel(engine::Vector3 world) {
        // Needs a live main camera, so call it only while a world exists. The camera counts y
        // upwards and SDL downwards: in a window 600 high, y = 450 becomes 150. The casts drop
        // fractions of a pixel.
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {static_cast<int>(p.x), static_cast<int>(static_cast<float>(engine::Screen::height) - p.y)};
    }
    static void Push(Uint32 type, SDL_Point at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = at.x;
            e.motion.y = at.y;
        } else {
            // Every type other than motion is filled in as a left button event, so pass only the
            // button down and up types here.
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = at.x;
            e.button.y = at.y;
        }
        // SDL_PushEvent returns 1 only when the event was queued. A failure marks the test as
        // failed but leaves just this function, so the caller carries on.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    bool Walking() const { return pranko->MoveLocationChanged && pranko->MovePath; }

    zdr::Pranko* pranko = nullptr;
    zdr::CameraMover* camera = nullptr;

private:
    // Declared before runtime_ because members are destroyed in reverse order, and the runtime
    // must not outlive the backend.
    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::LogLevel quietFrom_{};
};

// A 5 ms click (a touchpad tap) lands its press and release in one frame.
TEST(SdlClicks, AClickShorterThanAFrameSendsPrankoWalking) {
    struct Case {
        const char* what;
        bool dragFirst;
    };
    for (const Case& c : {Case{"a click", false}, Case{"a click after dragging the view", true}}) {
        SCOPED_TRACE(c.what);
        // Each case gets a world of its own, so nothing of the plain click is left when the drag
        // begins.
        SdlClickWorld w;
        ASSERT_TRUE(w.ok()) << "no offscreen SDL backend";
        if (c.dragFirst) {
            SDL_Point from = SdlClickWorld::Pixel({0, 0.5f, 0});
            SdlClickWorld::Push(SDL_MOUSEMOTION, from);
            SdlClickWorld::Push(SDL_MOUSEBUTTONDOWN, from);
            w.Frame();
            // The pointer goes 100 pixels to the left in five steps of 20, one per frame, so this
            // press is held over several frames, unlike the tap below.
            for (int i = 0; i < 5; ++i) {
                from.x -= 20;
                SdlClickWorld::Push(SDL_MOUSEMOTION, from);
                w.Frame();
            }
            SdlClickWorld::Push(SDL_MOUSEBUTTONUP, from);
            w.Frame();
            ASSERT_TRUE(w.pranko->ClickCanceled()) << "the drag panned the view";
            ASSERT_FALSE(w.Walking()) << "a drag is no tap";
            w.Frame(30);  // the glide after the drag is over
        }
        // Position and pixel are worked out only after the drag, with the camera where it now
        // stands; a pixel computed earlier would point at another place in the room once the view
        // has moved.
        const float startX = w.pranko->position().x;
        const SDL_Point at = SdlClickWorld::Pixel({startX + 2.5f, -0.8f, 0});
        SdlClickWorld::Push(SDL_MOUSEMOTION, at);
        SdlClickWorld::Push(SDL_MOUSEBUTTONDOWN, at);
        SdlClickWorld::Push(SDL_MOUSEBUTTONUP, at);
        // All three events are waiting when this single frame starts, so the button is already up
        // again by the time the game looks at it.
        w.Frame();
        EXPECT_TRUE(w.Walking());
        w.Frame(10);
        // Being set to walk is not enough: after ten more frames he must have covered more than
        // 0.1 units.
        EXPECT_GT(w.pranko->position().x, startX + 0.1f) << "he is on his way";
    }
}

}  // namespace
