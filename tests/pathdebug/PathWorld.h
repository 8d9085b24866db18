#pragma once
#include "../support/FakeReferee.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/ActorBehavior.h"
#include "game/core/IGameInfo.h"
#include "game/world/Item.h"
#include "game/world/Door.h"
#include "game/pathdebug/PathDebugDriver.h"
#include "game/pathdebug/PathDebugPawn.h"
#include "game/world/Transition.h"
#include "game/nav/Zone.h"

namespace pathtest {

using FakeReferee = testsupport::FakeReferee;

// The names of the animations an actor's controller started, in order.
class AnimationLog : public zdr::ActorBehavior {
public:
    std::vector<std::string> played;
    void PlayAnimation(std::string_view name) override { played.emplace_back(name); }
    bool Played(const std::string& name) const;
};

// A walker in `scene` at `at` in `zone`, with a controller holding the walk,
// stand and run animations and Hello, an AnimationLog and a PathDebugDriver.
zdr::PathDebugPawn& MakeWalker(engine::Scene& scene, const std::string& name, zdr::Zone* zone, engine::Vector3 at,
                               zdr::PawnRole role = zdr::PawnRole::Grumbold);

// A headless level built in code: zones 6 units wide at 10-unit spacing,
// floor line 1 below each zone's y, doors and stairs, walkers with a
// PathDebugDriver each. Build, then Begin() (the first frame runs the starts).
class PathWorld {
public:
    static constexpr float kFrame = 1.0f / 50;
    static constexpr float kFloor = -1;  // each zone's HeightDelta

    PathWorld();
    ~PathWorld();

    engine::Scene& scene() { return *scene_; }
    zdr::Zone& AddZone(const std::string& name, float x, float y = 0);
    zdr::Door& AddDoor(zdr::Zone& zone, const std::string& name, float localX, bool backDoor = false);
    zdr::Transition& AddStairs(zdr::Zone& zone, const std::string& name, float localX, float localY, bool up);
    static void Link(zdr::Door& a, zdr::Door& b);
    zdr::Item& AddItem(zdr::Zone& zone, const std::string& name, float localX, float localY, bool walkUp = false);
    // Single door animations of every character lasting about `seconds`
    // (again: new lengths); Animations(door) lists what it played.
    void AnimateDoor(zdr::Door& door, float seconds);
    // A walker on its zone's floor line; Grumbold unless told otherwise.
    zdr::PathDebugPawn& AddPawn(const std::string& name, zdr::Zone& zone, float x,
                                zdr::PawnRole role = zdr::PawnRole::Grumbold);
    zdr::PathDebugDriver& Driver(const zdr::Pawn& pawn) const;
    AnimationLog& Animations(const zdr::Actor& actor) const;
    static float FloorOf(const zdr::Zone& zone) { return zone.position().y + kFloor; }

    void Begin();
    void Frame(int count = 1);
    // Frames until `done` holds (true) or `maxFrames` have run (false).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000);
    // Until the pawn's walk is over.
    bool WalkEnds(const zdr::Pawn& pawn, int maxFrames = 3000);

    engine::HeadlessBackend backend;
    engine::Runtime runtime;
    FakeReferee* referee = nullptr;

private:
    std::unique_ptr<engine::Scene> pending_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace pathtest
