/*
 * Builds and drives a small headless level for tests that need a referee, zones and pawns. The
 * constructor clears shared state, opens a preference file of its own and fills a pending scene
 * with the referee and two zones; AddCast adds the two main pawns. Begin hands that scene to the
 * runtime, and Frame and Seconds call it before stepping. Class state, time, preferences and the
 * log level are process-wide, so the destructor puts them back for the next test.
 */
#include "RefereeWorld.h"

#include "../support/TestAnimation.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/animation/PawnAnimationController.h"
#include "game/items/PrankoUseRules.h"
#include "game/items/named/NamedRooms.h"

namespace leveltest {

RefereeWorld::RefereeWorld(double frameSeconds)
    : backend(800, 600, frameSeconds),
      runtime(backend),
      frame(frameSeconds),
      pending_(std::make_unique<engine::Scene>("RefereeTest")) {
    zdr::RegisterNamedRooms();
    zdr::PrankoUseRules::Install();
    engine::ClassState::ResetAll();
    engine::Time::Reset();
    // The cast has no sheets; their load warnings say nothing here.
    quietFrom_ = engine::Log::StderrLevel();
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    prefs_ = scratch_ / "prefs.json";
    engine::PlayerPrefs::Reset();
    engine::PlayerPrefs::Open(prefs_.string());
    // Keeps the scene reachable through scene() after Begin has moved its ownership to the
    // runtime.
    scene_ = pending_.get();
    game = scene_->CreateObject("GameInfo").AddComponent<zdr::GameInfo>();
    game->TotalTricksCount = 2;
    game->WinningTricksCount = 2;
    hall = &AddZone("Zone01", 0);
    kitchen = &AddZone("Zone02", 3);
}

RefereeWorld::~RefereeWorld() {
    // The scene goes first, while the preferences and class state its objects may use are still in
    // place.
    runtime.SetScene(nullptr);
    engine::PlayerPrefs::Reset();
    engine::ClassState::ResetAll();
    engine::Time::Reset();
    engine::Log::SetStderrLevel(quietFrom_);
}

zdr::Zone& RefereeWorld::AddZone(const std::string& name, float y) {
    auto& go = scene_->CreateObject(name);
    go.SetPosition({0, y, 0});
    return *go.AddComponent<zdr::Zone>();
}

CastPawn& RefereeWorld::AddPawn(const std::string& name, zdr::PawnRole role, zdr::Zone* zone) {
    auto& go = scene_->CreateObject(name);
    go.SetPosition(zone ? zone->position() : engine::Vector3{});
    auto* pawn = go.AddComponent<CastPawn>();
    pawn->role = role;
    pawn->Zone = zone;
    auto* controller = go.AddComponent<zdr::PawnAnimationController>();
    pawn->AnimController = controller;
    for (zdr::AnimationState s : {zdr::AnimationState::Stand_Down, zdr::AnimationState::FearLeft,
                                  zdr::AnimationState::FearRight, zdr::AnimationState::MakeTrick}) {
        // Only standing loops; the fear and trick animations play once and so can come to an end.
        zdr::PawnAnimationInstance a = testsupport::FourFrameAnimation(
            s, s == zdr::AnimationState::Stand_Down ? zdr::AnimationType::Looping : zdr::AnimationType::Single);
        a.Blocking = s == zdr::AnimationState::MakeTrick;
        controller->Animations.push_back(a);
    }
    // Pawns of other roles keep an empty manager, so their GetActionManager returns null.
    if (role == zdr::PawnRole::Grumbold || role == zdr::PawnRole::Mother)
        pawn->manager = go.AddComponent<TestManager>();
    return *pawn;
}

void RefereeWorld::AddCast(bool apart) {
    pranko = &AddPawn("Pranko", zdr::PawnRole::Pranko, hall);
    grumbold = &AddPawn("Grumbold", zdr::PawnRole::Grumbold, apart ? kitchen : hall);
    game->Pranko = pranko;
    game->Grumbold = grumbold;
}

void RefereeWorld::Begin() {
    // The move empties pending_, so later calls do nothing and Frame can call this every time.
    if (pending_) runtime.SetScene(std::move(pending_));
}

void RefereeWorld::Frame(int count) {
    Begin();
    for (int i = 0; i < count; ++i) runtime.Frame();
}

// Adding a half rounds to the nearest frame: 0.055 s at 0.02 s a frame is 2.75, which runs 3
// frames instead of 2.
void RefereeWorld::Seconds(double s) { Frame(static_cast<int>(s / frame + 0.5)); }

}  // namespace leveltest
