/*
 * Builds small levels in code and runs them frame by frame on a headless backend. The Add
 * functions put objects into a scene that pending_ owns at first; Begin() hands it to the runtime
 * and runs one frame, after which scene_ still points to it. The run helpers call Begin()
 * themselves. The constructor and the destructor both reset class state and time, since these are
 * global and would carry over from one test to the next.
 */
#include "PathWorld.h"

#include "../support/TestAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassState.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/pathdebug/PathDebugComponents.h"
#include "game/world/WorldComponents.h"
#include "game/nav/ZoneController.h"

namespace pathtest {

using zdr::AnimationState;
using zdr::AnimationType;
using S = zdr::ItemAnimationState;

namespace {

engine::TexturePtr Sheet() { return std::make_shared<engine::Texture>("PathWorld/Sheet", 400, 100); }

engine::BoxCollider& Box(engine::GameObject& go, engine::Vector3 size) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->size = size;
    return *box;
}

}  // namespace

bool AnimationLog::Played(const std::string& name) const {
    return std::find(played.begin(), played.end(), name) != played.end();
}

PathWorld::PathWorld()
    : backend(800, 600, kFrame), runtime(backend), pending_(std::make_unique<engine::Scene>("PathWorld")) {
    // Registration and resets come before the first object is created, so that nothing the new
    // components put into class state is wiped again.
    engine::RegisterEngineComponents();
    zdr::RegisterWorldComponents();
    zdr::RegisterPathDebugComponents();
    engine::ClassState::ResetAll();
    engine::Time::Reset();
    scene_ = pending_.get();
    auto& controller = scene_->CreateObject("ZoneController");
    controller.SetTag("ZoneController");
    controller.AddComponent<zdr::ZoneController>();
    referee = scene_->CreateObject("GameInfo").AddComponent<FakeReferee>();
    zdr::IGameInfo::SetCurrent(referee);
}

PathWorld::~PathWorld() {
    // The scene goes first, so that whatever its components still do to class state while being
    // destroyed comes before the resets.
    runtime.SetScene(nullptr);
    engine::ClassState::ResetAll();
    engine::Time::Reset();
}

zdr::Zone& PathWorld::AddZone(const std::string& name, float x, float y) {
    auto& go = scene_->CreateObject(name);
    go.SetTag("Zone");
    go.SetPosition({x, y, 0});
    auto* zone = go.AddComponent<zdr::Zone>();
    zone->HeightDelta = kFloor;
    // The play range is in world x and ends 0.2 inside the box: for x 10 it is 7.2 to 12.8 within
    // 7 to 13.
    zone->PlayLeft = x - 2.8f;
    zone->PlayRight = x + 2.8f;
    Box(go, {6, 3, 1});
    return *zone;
}

zdr::Door& PathWorld::AddDoor(zdr::Zone& zone, const std::string& name, float localX, bool backDoor) {
    auto& go = scene_->CreateObject(name, &zone.gameObject());
    // A little in front of the zone, so that a pick finds the door first.
    go.SetLocalPosition({localX, backDoor ? 0.0f : -0.4f, -0.1f});
    auto* door = go.AddComponent<zdr::Door>();
    door->ShouldWalkUp = backDoor;
    // Side doors take their animations from the half of the zone they stand in, with 0 counting as
    // right; a back door ignores it.
    const bool left = localX < 0;
    door->PrankoLeaveAnimation = backDoor ? S::PrankoDoorBackLeave : left ? S::PrankoDoorLeftLeave : S::PrankoDoorRightLeave;
    door->PrankoEnterAnimation = backDoor ? S::PrankoDoorBackEnter : left ? S::PrankoDoorLeftEnter : S::PrankoDoorRightEnter;
    door->GrumboldLeaveAnimation =
        backDoor ? S::GrumboldDoorBackLeave : left ? S::GrumboldDoorLeftLeave : S::GrumboldDoorRightLeave;
    door->GrumboldEnterAnimation =
        backDoor ? S::GrumboldDoorBackEnter : left ? S::GrumboldDoorLeftEnter : S::GrumboldDoorRightEnter;
    // With depth 1 the door's front face lies at z -0.6, ahead of the zone's at -0.5.
    Box(go, {0.6f, 2, 1});
    return *door;
}

zdr::Transition& PathWorld::AddStairs(zdr::Zone& zone, const std::string& name, float localX, float localY, bool up) {
    auto& go = scene_->CreateObject(name, &zone.gameObject());
    go.SetLocalPosition({localX, localY, -0.1f});
    auto* stairs = go.AddComponent<zdr::Transition>();
    stairs->TransitionUpwards = up;
    stairs->TransitionDownwards = !up;
    Box(go, {1.6f, 3, 1});
    return *stairs;
}

void PathWorld::Link(zdr::Door& a, zdr::Door& b) {
    a.LinkTo = &b;
    b.LinkTo = &a;
}

zdr::Item& PathWorld::AddItem(zdr::Zone& zone, const std::string& name, float localX, float localY, bool walkUp) {
    auto& go = scene_->CreateObject(name, &zone.gameObject());
    go.SetLocalPosition({localX, localY, -0.1f});
    auto* item = go.AddComponent<zdr::Item>();
    item->Zone = &zone;
    item->ShouldWalkUp = walkUp;
    Box(go, {0.8f, 1, 1});
    return *item;
}

// The first call gives the door its log and controller; later calls find the controller and
// replace its animations. The length is rounded to whole frames at 10 a second, with at least one:
// 0.5 s gives frames 0 to 4, 0.25 s gives 3 frames and 0.04 s still gives 1.
void PathWorld::AnimateDoor(zdr::Door& door, float seconds) {
    auto* controller = door.gameObject().GetComponent<zdr::ItemAnimationController>();
    if (!controller) {
        door.Behavior = door.gameObject().AddComponent<AnimationLog>();
        controller = door.gameObject().AddComponent<zdr::ItemAnimationController>();
    }
    controller->Animations.clear();
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 10)));
    for (S s : {S::PrankoDoorBackEnter, S::PrankoDoorBackLeave, S::PrankoDoorLeftEnter, S::PrankoDoorLeftLeave,
                S::PrankoDoorRightEnter, S::PrankoDoorRightLeave, S::GrumboldDoorBackEnter, S::GrumboldDoorBackLeave,
                S::GrumboldDoorLeftEnter, S::GrumboldDoorLeftLeave, S::GrumboldDoorRightEnter,
                S::GrumboldDoorRightLeave}) {
        zdr::ItemAnimationInstance a;
        a.Name = s;
        a.Type = AnimationType::Single;
        a.FrameRate = 10;
        a.StartFrame = 0;
        a.EndFrame = frames - 1;
        a.SheetColumns = frames;
        a.SheetRows = 1;
        a.SheetTexture = Sheet();
        controller->Animations.push_back(a);
    }
}

zdr::PathDebugPawn& MakeWalker(engine::Scene& scene, const std::string& name, zdr::Zone* zone, engine::Vector3 at,
                               zdr::PawnRole role) {
    auto& go = scene.CreateObject(name);
    go.SetPosition(at);
    auto* pawn = go.AddComponent<zdr::PathDebugPawn>();
    pawn->SetKind(role);
    pawn->Zone = zone;
    pawn->ForceMagnitude = 2;
    pawn->DoorForceMagnitude = 1;
    pawn->RunningForceMagnitude = 4;
    pawn->RunningDoorForceMagnitude = 2;
    pawn->ItemUseHeightThreshold = 0.05f;
    pawn->ZoneLevelThreshold = 0.02f;
    pawn->AdjacentZonesEnabled = true;
    pawn->UseSeconds = 0.2f;

    auto* log = go.AddComponent<AnimationLog>();
    pawn->Behavior = log;
    auto* controller = go.AddComponent<zdr::PawnAnimationController>();
    pawn->AnimController = controller;
    auto add = [&](AnimationState s, AnimationType type) {
        zdr::PawnAnimationInstance a = testsupport::FourFrameAnimation(s, type);
        a.SheetTexture = Sheet();
        controller->Animations.push_back(a);
    };
    // The cast relies on the numeric order of AnimationState: whichever states hold 0 to 11 get a
    // looping animation, so inserting one among them changes the set.
    for (int s = 0; s <= 11; ++s) add(static_cast<AnimationState>(s), AnimationType::Looping);
    add(AnimationState::Hello, AnimationType::Single);

    go.AddComponent<zdr::PathDebugDriver>()->Pawn = pawn;
    return *pawn;
}

// Here x is a world coordinate, unlike localX of doors and items: the centre of a zone at x 10 is
// 10, not 0. For the referee the latest Pranko replaces an earlier one, whereas the first Grumbold
// is kept.
zdr::PathDebugPawn& PathWorld::AddPawn(const std::string& name, zdr::Zone& zone, float x, zdr::PawnRole role) {
    zdr::PathDebugPawn& pawn = MakeWalker(*scene_, name, &zone, {x, FloorOf(zone), 0}, role);
    if (role == zdr::PawnRole::Pranko) referee->pranko = &pawn;
    if (role == zdr::PawnRole::Grumbold && !referee->grumbold) referee->grumbold = &pawn;
    return pawn;
}

zdr::PathDebugDriver& PathWorld::Driver(const zdr::Pawn& pawn) const {
    return *pawn.gameObject().GetComponent<zdr::PathDebugDriver>();
}

// A door has a log only after AnimateDoor was called for it; without one this would dereference
// null.
AnimationLog& PathWorld::Animations(const zdr::Actor& actor) const {
    return *actor.gameObject().GetComponent<AnimationLog>();
}

// Moving the scene out empties pending_, so later calls do nothing. A first Frame(1) therefore
// runs two frames.
void PathWorld::Begin() {
    if (pending_) {
        runtime.SetScene(std::move(pending_));
        runtime.Frame();
    }
}

void PathWorld::Frame(int count) {
    Begin();
    for (int i = 0; i < count; ++i) runtime.Frame();
}

// The condition is asked before each frame and once more after the last, so it can also watch the
// run. If it holds at the start, no frame is run beyond that of Begin().
bool PathWorld::RunUntil(const std::function<bool()>& done, int maxFrames) {
    Begin();
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        runtime.Frame();
    }
    return done();
}

// Also true at once for a pawn that was never sent anywhere, and true wherever the walk stopped,
// so callers check the place themselves.
bool PathWorld::WalkEnds(const zdr::Pawn& pawn, int maxFrames) {
    return RunUntil([&] { return !pawn.MoveLocationChanged; }, maxFrames);
}

}  // namespace pathtest
