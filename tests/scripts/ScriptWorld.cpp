/*
 * Builds the small level the script tests share and takes it down again. The constructor clears
 * the engine's global state and fills a scene that it holds in pending_, so a test can add objects
 * and steps before anything runs. Begin, or the first Frame, moves that scene into the runtime,
 * and Signal passes a trigger to the current game info.
 */
#include "ScriptWorld.h"

#include "../support/TestAnimation.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/animation/PawnAnimationController.h"

namespace scripttest {

// The backend steps 1/50 s a frame, so tests that wait for a timer count fifty frames to the
// second.
ScriptWorld::ScriptWorld()
    : backend(800, 600, 1.0 / 50), runtime(backend), pending_(std::make_unique<engine::Scene>("ScriptTest")) {
    engine::ClassState::ResetAll();
    engine::Time::Reset();
    // The cast has no sheets; their load warnings say nothing here.
    quietFrom_ = engine::Log::StderrLevel();
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::PlayerPrefs::Reset();
    // The preferences live in this world's scratch folder, so one test's saved values do not reach
    // another.
    engine::PlayerPrefs::Open((scratch_ / "prefs.json").string());
    // A plain pointer is kept because pending_ becomes empty once Begin has moved the scene away.
    scene_ = pending_.get();
    game = scene_->CreateObject("GameInfo").AddComponent<zdr::GameInfo>();
    game->TotalTricksCount = 3;
    game->WinningTricksCount = 3;
    hall = scene_->CreateObject("Zone01").AddComponent<zdr::Zone>();
    auto& kitchenObject = scene_->CreateObject("Zone02");
    kitchenObject.SetPosition({0, 3, 0});
    kitchen = kitchenObject.AddComponent<zdr::Zone>();

    auto& prankoObject = scene_->CreateObject("Pranko");
    pranko = prankoObject.AddComponent<zdr::Pranko>();
    pranko->Zone = hall;
    auto* controller = prankoObject.AddComponent<zdr::PawnAnimationController>();
    controller->Animations.push_back(
        testsupport::FourFrameAnimation(zdr::AnimationState::Stand_Down, zdr::AnimationType::Looping));
    pranko->AnimController = controller;
    game->Pranko = pranko;

    auto& grumboldObject = scene_->CreateObject("Grumbold");
    grumboldObject.SetPosition({4, 0, 0});
    grumbold = grumboldObject.AddComponent<Neighbour>();
    grumbold->Zone = hall;
    grumbold->manager = grumboldObject.AddComponent<zdr::ActionManager>();
    game->Grumbold = grumbold;

    auto item = [&](const std::string& name, float x) {
        auto& go = scene_->CreateObject(name);
        go.SetPosition({x, 0, 0});
        zdr::Item* i = go.AddComponent<zdr::Item>();
        i->Zone = hall;
        return i;
    };
    fridge = item("Fridge", 1);
    cupboard = item("Cupboard", 2);
    auto& doorObject = scene_->CreateObject("KitchenDoor");
    doorObject.SetPosition({3, 0, 0});
    door = doorObject.AddComponent<zdr::Door>();
    door->Zone = hall;

    script = scene_->CreateObject("Script").AddComponent<zdr::LevelScript>();
}

ScriptWorld::~ScriptWorld() {
    // A begun scene goes first, while the global state its objects may use is still in place.
    runtime.SetScene(nullptr);
    engine::PlayerPrefs::Reset();
    engine::ClassState::ResetAll();
    engine::Time::Reset();
    engine::Log::SetStderrLevel(quietFrom_);
}

zdr::LevelScriptAction& ScriptWorld::AddStep() { return script->Actions.emplace_back(); }

void ScriptWorld::Begin() {
    // Moving the scene out empties pending_, so a second Begin, or one followed by Frame, does
    // nothing.
    if (pending_) runtime.SetScene(std::move(pending_));
}

void ScriptWorld::Frame(int count) {
    Begin();
    for (int i = 0; i < count; ++i) runtime.Frame();
}

void ScriptWorld::Signal(zdr::ScriptTrigger trigger, const void* source) {
    zdr::IGameInfo::Current()->CompleteScriptAction({trigger, source});
}

}  // namespace scripttest
