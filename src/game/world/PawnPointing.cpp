// Pranko's pointing: what a pick means, and the second-edition stair
// bookkeeping that keeps a click made on the stairs planned from the zone
// he is heading for.
#include "common/Helpers.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/world/Door.h"
#include "game/nav/Path.h"
#include "game/nav/Step.h"
#include "game/world/Transition.h"
#include "game/nav/Zone.h"
#include "game/world/WorldHelpers.h"

namespace zdr {

// The game's own Pranko comes first; self is the fallback only if it has that role. The result can
// be null.
Pawn* Pawn::FindPranko(Pawn* self) {
    if (IGameInfo* game = IGameInfo::Current())
        if (Pawn* pranko = game->GetPranko()) return pranko;
    return self && self->Role() == PawnRole::Pranko ? self : nullptr;
}

bool Pawn::SecondEditionRules() {
    Pawn* pranko = FindPranko(this);
    return pranko && pranko->IsZDR2Path();
}

bool Pawn::MoveToLocation() {
    const engine::Camera* camera = engine::Camera::main();
    // Casts from the current MoveLocation along the camera's view, or along positive z when there
    // is no main camera.
    const engine::Ray ray{MoveLocation, camera ? camera->forward() : engine::Vector3{0, 0, 1}};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit) || !hit.gameObject()) return false;
    return MoveToPick(hit);
}

// Turns a pick into a walk: GetMoveDestination works out the goal, ShouldAbortMove may still
// refuse it, and only then is the present move dropped and the new path begun. A refusal by either
// leaves the path in progress alone.
bool Pawn::MoveToPick(const engine::RaycastHit& hit) {
    zdr::Zone* zone = nullptr;
    engine::Vector3 location;
    Item* item = nullptr;
    Door* door = nullptr;
    bool stopAtExitDoor = false;
    if (!GetMoveDestination(hit, zone, location, item, door, stopAtExitDoor)) return false;
    // An exit door with nothing behind it, in Pranko's own zone: he walks to
    // it and through it, asking first, and the level ends when he is out.
    Door* lonelyExit = door && door->ExitDoor && !door->LinkTo && door->Zone == Zone && Role() == PawnRole::Pranko
                           ? door
                           : nullptr;
    if (ShouldAbortMove(item, door, zone, stopAtExitDoor, location)) return false;
    // The extra step through the exit is kept only if door is still the one it was chosen for
    // after ShouldAbortMove.
    if (door != lonelyExit) lonelyExit = nullptr;
    // A door or item move in progress is dropped.
    if (PortalMove) ExitingDoor = MovingDown = PortalMove = MovingUp = false;
    // MoveToGoal clears ItemMove too but not the direction flags, so they are reset here. It has
    // to be before that call, because building the path may set MovingUp afresh.
    if (ItemMove) MovingUp = MovingDown = ItemMove = false;
    MoveToGoal(item, zone, location, stopAtExitDoor);
    // MoveToGoal has already made the first step current; appending at the end leaves MoveIndex
    // valid, and AdvanceToNextMove sees the longer path.
    if (lonelyExit && MovePath) MovePath->Steps.emplace_back(lonelyExit);
    return MovePath != nullptr;
}

// Tries the pick as a usable item, then as a door, then as a spot in a zone. The outputs are reset
// first, so nothing from an earlier pick remains, and false means there is nowhere to go.
bool Pawn::GetMoveDestination(const engine::RaycastHit& hit, zdr::Zone*& zone, engine::Vector3& location,
                              Item*& item, Door*& door, bool& stopAtExitDoor) {
    const engine::BoxCollider* collider = hit.collider.get();
    const bool isPranko = Role() == PawnRole::Pranko;
    door = nullptr;
    stopAtExitDoor = false;
    location = {};
    DoorClicked.reset();
    item = WorldHelpers::GetItemFromCollider(collider);
    // Keeps the item as it was picked, before CheckTargetItem sees it; UpdateWalkUpFlag reads it
    // later.
    ItemAux = item;
    zone = nullptr;
    CheckTargetItem(item, zone);

    // Doors are items too but have their own rules, so they fall through to the door part below.
    if (item && item->CanUse && !dynamic_cast<Door*>(item)) {
        if (!ShouldGoToItem(item)) {
            WrongZoneDescritionTooltip = true;
            PlayWontGoAnimation();
            zone = nullptr;
            return false;
        }
        zone = item->Zone.get();
        location = item->position();
        NoteDestinationZone(zone);
        return true;
    }

    // An item that can't be used is no goal; with item null the walk goes to a location instead.
    item = nullptr;
    door = WorldHelpers::GetDoorFromCollider(collider);
    if (!door) {
        // The collider is asked only if CheckTargetItem left the zone null.
        if (!zone) zone = WorldHelpers::GetZoneFromCollider(collider);
        if (!zone) return false;
        if (isPranko) NoteDestinationZone(zone);
        location = hit.point;
        return true;
    }

    if (isPranko) {
        DoorClicked = door;
        if (door->Locked && dynamic_cast<Transition*>(door)) {
            door = nullptr;
            return false;
        }
        if (UsedInventoryBlocksDoors()) {
            PlayWontGoAnimation();
            door = nullptr;
            return false;
        }
    }

    if (door->Locked) {
        // Walk up to it and try it: the door tells why it stays shut.
        zone = door->Zone.get();
        location = door->position();
        NoteDestinationZone(zone);
        // In the pawn's own zone the locked door is handed on as an item, so MoveToGoal ends the
        // path with a step to it. In another zone it stays a door and the path leads to its
        // location.
        if (zone == Zone.get()) {
            item = door;
            door = nullptr;
        }
    } else if (door->Zone == Zone) {
        // The goal lies on the partner's side, so the path leads through the door. With
        // stopAtExitDoor the last step is taken off again.
        if (Door* partner = door->LinkTo.get()) {
            zone = partner->Zone.get();
            location = partner->position();
            NoteDestinationZone(zone);
            if (isPranko && !IsZDR2Path()) stopAtExitDoor = true;
        } else {
            // Nothing behind it: walk to the door itself.
            zone = door->Zone.get();
            location = door->position();
            NoteDestinationZone(zone);
        }
    } else {
        NoteDestinationZone(door->Zone.get());
        zone = door->Zone.get();
        location = door->position();
    }
    return true;
}

// Sets a band of one Interval below and above the present height, which UpdateStairTracking uses
// to notice that the pawn has moved on the stairs. At y = -2 and Interval 0.5 the band runs from
// -2.5 to -1.5. Once DonePassingToOtherZone is set, GoZone and the upper bound stay as they were.
void Pawn::NoteDestinationZone(zdr::Zone* zone) {
    if (GoZone != zone && !DonePassingToOtherZone) GoZone = zone;
    const float y = position().y;
    NewPrankoPositionYNegative = y - Interval;
    if (!DonePassingToOtherZone) NewPrankoPositionYPositive = y + Interval;
}

// Clears the passing flag along with both bounds, so the next pick may choose GoZone again.
void Pawn::ResetStairBookkeeping() {
    const float y = position().y;
    NewPrankoPositionYNegative = y - Interval;
    DonePassingToOtherZone = false;
    NewPrankoPositionYPositive = y + Interval;
}

void Pawn::UpdateStairTracking() {
    if (!(GoZone || DoorClicked) || !IsZDR2Path() || DonePassingToOtherZone || FlagAux) return;
    const float y = position().y;
    const float n = NewPrankoPositionYNegative, p = NewPrankoPositionYPositive;
    // Above zero only going down out of the band counts: with a lower bound of 2.5, y = 2.4 sets
    // the flag but climbing doesn't. Below zero leaving it either way counts, and at exactly zero
    // nothing does.
    if (y > 0) {
        if (y < n && n > 0) DonePassingToOtherZone = true;
    } else if (y < 0) {
        if (y < n && n < 0)
            DonePassingToOtherZone = true;
        else if (y > p)
            DonePassingToOtherZone = true;
    }
}

}  // namespace zdr
