// Turning a goal into a path: the three path shapes and the start of a walk.
#include <cmath>
#include <sstream>

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/physics/Camera.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/world/Door.h"
#include "game/nav/Path.h"
#include "game/nav/Zone.h"
#include "game/nav/ZoneSearch.h"
#include "game/world/WorldHelpers.h"

namespace zdr {
namespace {

// Null for an empty path, and also when the path begins with a step that has no door.
Door* FirstDoor(const Path& path) { return path.Steps.empty() ? nullptr : path.Steps.front().TargetDoor.get(); }

const char* YesNo(bool b) { return b ? "True" : "False"; }

std::string NameOf(const engine::Component* c) { return c ? c->name() : std::string(); }

}  // namespace

// With stopAtExitDoor the path is built without its last step, so the walk ends in front of the
// door. That branch calls ConstructDoorPath directly, and therefore has to do the same resets as
// InternalMoveToGoal.
void Pawn::MoveToGoal(Item* item, zdr::Zone* zone, engine::Vector3 location, bool stopAtExitDoor) {
    InUrgentMove = false;
    if (!stopAtExitDoor) {
        InternalMoveToGoal(item, zone, location);
        return;
    }
    PortalMove = ItemMove = TransitionMove = false;
    MoveLocationChanged = true;
    // One before the first step: the AdvanceToNextMove at the end of path construction raises it
    // to 0.
    MoveIndex = -1;
    ConstructDoorPath(item, zone, location);
}

void Pawn::MoveToGoal(Pawn* /*pawn*/, zdr::Zone* zone, engine::Vector3 location) {
    InUrgentMove = false;
    InternalMoveToGoal(nullptr, zone, location);
}

void Pawn::MoveToGoalUrgent(Item* item, zdr::Zone* zone, engine::Vector3 location) {
    InUrgentMove = true;
    InternalMoveToGoal(item, zone, location);
}

void Pawn::MoveToGoalUrgent(Pawn* /*pawn*/, zdr::Zone* zone, engine::Vector3 location) {
    InUrgentMove = true;
    InternalMoveToGoal(nullptr, zone, location);
}

// An item takes precedence over a bare zone. With neither, no path is built, and because MoveIndex
// is -1 CurrentStep gives null, so the next WalkOnPath abandons the walk.
void Pawn::InternalMoveToGoal(Item* item, zdr::Zone* zone, engine::Vector3 location) {
    PortalMove = ItemMove = TransitionMove = false;
    MoveLocationChanged = true;
    MoveIndex = -1;
    if (item)
        ConstructItemPath(item, zone, location);
    else if (zone)
        ConstructLocationPath(item, zone, location);
}

void Pawn::ConstructDoorPath(Item* /*item*/, zdr::Zone* zone, engine::Vector3 location) {
    MovePath = BuildPathToDoor(zone, location);
    AdvanceToNextMove();
}

void Pawn::ConstructItemPath(Item* item, zdr::Zone* zone, engine::Vector3 location) {
    MovePath = BuildPathToItem(zone, location, item);
    if (ShouldLogPath) LogPath();
    AdvanceToNextMove();
}

void Pawn::ConstructLocationPath(Item* /*item*/, zdr::Zone* zone, engine::Vector3 location) {
    MovePath = BuildPathToTarget(zone, location);
    if (ShouldLogPath) LogPath();
    AdvanceToNextMove();
}

// Finds the steps and also prepares the pawn for the first door: PortalMove, MovingUp and
// UseDoorAtOnce may be set here. Callers must have cleared the move flags before, not after. A
// pawn off its floor line either goes straight on to the door it stands at or gets an extra first
// step, straight down or up to the floor height at its present x. For Pranko that extra step also
// needs FlagAux.
std::shared_ptr<zdr::Path> Pawn::BuildPathToTarget(zdr::Zone* zone, engine::Vector3 location) {
    auto path =
        ZoneSearch::FindPath(Zone.get(), zone, location, DonePassingToOtherZone, GoZone.get(), WalkerOf(this));
    if (!path) return nullptr;
    if (ShouldExitDoorNow(path.get())) {
        PortalMove = true;
        UseDoorAtOnce = true;
        Door* first = FirstDoor(*path);
        MovingUp = first && first->ShouldWalkUp;
    } else if (!IsPawnAtZoneY()) {
        if (ShouldWalkDirectlyUpToDoor(path.get())) {
            PortalMove = true;
            // The door can't be null here, since ShouldWalkDirectlyUpToDoor has just found it.
            MovingUp = FirstDoor(*path)->ShouldWalkUp;
            // A door that is reached by walking up still needs the climb, so it isn't used at
            // once.
            UseDoorAtOnce = !MovingUp;
        } else if (Role() != PawnRole::Pranko || FlagAux) {
            // Off the floor line (at a back door): back onto it first.
            path->Steps.insert(path->Steps.begin(),
                               Step(engine::Vector3{position().x, WorldHelpers::GetDefaultZoneY(this), PawnZ}));
        }
    }
    return path;
}

std::shared_ptr<zdr::Path> Pawn::BuildPathToItem(zdr::Zone* zone, engine::Vector3 location, Item* item) {
    auto path = BuildPathToTarget(zone, location);
    if (!path) return nullptr;
    path->Steps.pop_back();  // the walk ends at the item instead
    // An item above the floor gets a step beneath it first, so the pawn walks along the floor and
    // then climbs instead of cutting across diagonally. For a target at (4, 3) over a floor at 0
    // the walk goes to (4, 0) and then to the item. If the pawn's x is already close enough, the
    // floor step is left out.
    if (item && item->ShouldWalkUp && !IsAtItemLocation(item)) {
        const engine::Vector3 t = item->TargetLocation();
        path->Steps.emplace_back(engine::Vector3{t.x, WorldHelpers::GetDefaultZoneY(this), t.z});
    }
    // A null item adds nothing, so the path then simply ends one step earlier.
    AddItemStep(path.get(), item);
    return path;
}

std::shared_ptr<zdr::Path> Pawn::BuildPathToDoor(zdr::Zone* zone, engine::Vector3 location) {
    auto path = BuildPathToTarget(zone, location);
    if (path) path->Steps.pop_back();  // it ends with the passage itself
    return path;
}

void Pawn::AddItemStep(zdr::Path* path, Item* item) {
    if (path && item) path->Steps.push_back(StepToItem(item));
}

// The member pointer lets the caller choose which of the item's offset fields shifts the target.
// Doors ignore it and get their plain step.
void Pawn::AddItemStepWithDelta(zdr::Path* path, Item* item, engine::Vector3 Item::*delta) {
    if (!path || !item) return;
    if (dynamic_cast<Door*>(item)) {
        Pawn::AddItemStep(path, item);
        return;
    }
    path->Steps.push_back(StepToItem(item, item->*delta));
}

ZoneWalker Pawn::WalkerOf(Pawn* pawn) {
    ZoneWalker walker;
    // Without a pawn the walker keeps its default role.
    if (pawn) walker.Role = pawn->Role();
    // Pranko is the referee's, so a search for nobody in particular still
    // sees where he stands.
    if (Pawn* pranko = FindPranko(pawn)) walker.PrankoZone = pranko->Zone;
    return walker;
}

Step Pawn::StepToItem(Item* item, const engine::Vector3& delta) {
    // A null item gives a default step instead of a null result, so callers that must not add such
    // a step check the item first, as AddItemStep does.
    if (!item) return Step();
    return Step(item, item->TargetLocation() + delta, item->ShouldWalkUp, item->ComplexMove);
}

bool Pawn::ShouldWalkDirectlyUpToDoor(zdr::Path* path) {
    Door* first = path ? FirstDoor(*path) : nullptr;
    return first && IsAtDoorLocation(first);
}

bool Pawn::IsAtDoorLocation(Door* door) {
    // Only x is compared: a pawn below or above the door still counts as being at it.
    return door && std::fabs(position().x - door->position().x) < DoorDeltaXThreshold;
}

bool Pawn::IsAtItemLocation(Item* item) {
    // This measures from the item's position, whereas the step itself aims at TargetLocation, so
    // the two can differ in x.
    return item && std::fabs(position().x - item->position().x) < ItemDeltaXThreshold;
}

bool Pawn::IsPawnAtZoneY() { return std::fabs(position().y - WorldHelpers::GetDefaultZoneY(this)) < ZoneYThreshold; }

void Pawn::LogPath() {
    engine::Log::Info("Path log start------------------");
    if (MovePath) {
        engine::Log::Info("Move Path steps count: ", MovePath->Steps.size());
        for (const Step& s : MovePath->Steps) {
            const Item* target = s.Target.get();
            // The zone comes from the step's target, so a plain location step is logged with "no
            // zone".
            const zdr::Zone* zone = target ? target->Zone.get() : nullptr;
            std::ostringstream at;
            at.setf(std::ios::fixed);
            at.precision(2);
            at << '(' << s.TargetLocation.x << ", " << s.TargetLocation.y << ", " << s.TargetLocation.z << ')';
            engine::Log::Info("Step: Item: ", YesNo(s.IsItem), ", Portal: ", YesNo(s.IsPortal), ", Location: ", at.str(),
                              ", Target: ", NameOf(target), ", TargetDoor: ", NameOf(s.TargetDoor.get()),
                              ", Zone: ", zone ? zone->name() : std::string("no zone"));
        }
    } else {
        engine::Log::Info("Move Path is null");
    }
    engine::Log::Info("Path log end--------------------");
}

void Pawn::OnGUI() { DrawDebugPath(); }

void Pawn::DrawDebugPath() {
    // OnGUI can be called for several kinds of event, and drawing matters only for the repaint.
    if (!DebugPath || engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    auto mark = [&](const engine::TexturePtr& texture, const engine::Vector3& world) {
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        // Screen points count y from the bottom and GUI rectangles from the top, hence the
        // subtraction: on a screen 1080 high, y = 1000 becomes 80. The point is the texture's
        // upper left corner, not its centre.
        engine::Gui::DrawTexture(engine::Rect(p.x, static_cast<float>(engine::Screen::height) - p.y, 32, 32), texture);
    };
    if (MovePath)
        for (const Step& s : MovePath->Steps) mark(DebugPathTexture, s.TargetLocation);
    // Drawn separately, even without a path, because MoveLocation can differ from the step's own
    // location once CheckMoveLocationY has replaced the height.
    mark(DebugMoveLocationTexture, MoveLocation);
}

}  // namespace zdr
