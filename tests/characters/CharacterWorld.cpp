/*
 * Builds a small level on the headless backend and steps it frame by frame. Zones and pawns are
 * created in a scene that is held back until Begin or the first Frame gives it to the runtime, so
 * a test can finish its setup before any update runs. Class state and time are reset at both ends
 * of a world's life, which keeps one test from affecting the next.
 */
#include "CharacterWorld.h"

#include "../support/TestAnimation.h"

#include "engine/core/ClassState.h"
#include "engine/core/Time.h"

namespace chartest {

using zdr::AnimationState;
using zdr::AnimationType;

// The resets come before the first object is created, so that nothing set up here is wiped again.
// The raw scene_ pointer is taken now because pending_ gives up ownership later.
CharacterWorld::CharacterWorld(double frameSeconds)
    : backend(800, 600, frameSeconds), runtime(backend), pending_(std::make_unique<engine::Scene>("CharTest")) {
    engine::ClassState::ResetAll();
    engine::Time::Reset();
    scene_ = pending_.get();
    referee = scene_->CreateObject("GameInfo").AddComponent<TestReferee>();
    zdr::IGameInfo::SetCurrent(referee);
}

CharacterWorld::~CharacterWorld() {
    // The runtime lets go of the scene first, while class state and time are still as the objects
    // left them.
    runtime.SetScene(nullptr);
    engine::ClassState::ResetAll();
    engine::Time::Reset();
}

zdr::Zone& CharacterWorld::AddZone(const std::string& name, float y) {
    auto& go = scene_->CreateObject(name);
    go.SetPosition({0, y, 0});
    return *go.AddComponent<zdr::Zone>();
}

TestPawn& CharacterWorld::AddPawn(const std::string& name, zdr::PawnRole role, zdr::Zone* zone, engine::Vector3 at) {
    auto& go = scene_->CreateObject(name);
    go.SetPosition(at);
    auto* pawn = go.AddComponent<TestPawn>();
    pawn->role = role;
    pawn->Zone = zone;
    auto* controller = go.AddComponent<zdr::PawnAnimationController>();
    pawn->AnimController = controller;
    // The states numbered 0 to 11 become looping animations, and the casts rely on that numbering
    // of the enum.
    for (int s = 0; s <= 11; ++s)
        controller->Animations.push_back(
            testsupport::FourFrameAnimation(static_cast<AnimationState>(s), AnimationType::Looping));
    // Each one-shot starts as a copy of the first looping entry. It has to be a copy and not a
    // reference, since push_back may move the vector's elements. MakeTrick alone blocks.
    for (AnimationState s : {AnimationState::FearLeft, AnimationState::FearRight, AnimationState::MakeTrick}) {
        zdr::PawnAnimationInstance a = controller->Animations.front();
        a.Name = s;
        a.Type = AnimationType::Single;
        a.Blocking = s == AnimationState::MakeTrick;
        controller->Animations.push_back(a);
    }
    return *pawn;
}

void CharacterWorld::Begin() {
    // The move leaves pending_ empty, so calling Begin again, as every Frame does, has no effect.
    if (pending_) runtime.SetScene(std::move(pending_));
}

void CharacterWorld::Frame(int count) {
    Begin();
    for (int i = 0; i < count; ++i) runtime.Frame();
}

}  // namespace chartest
