/*
 * Sends a pawn on a walk, by a call or once from the scene's goal fields, and records how it goes.
 * Start only sets the time, Update sends the goal when that time comes, and every send ends in
 * Begin, which decides from the pawn's MovePath whether there is a walk to follow. Update then
 * watches that walk until the pawn has no changed move location left.
 */
#include "game/pathdebug/PathDebugDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/world/Door.h"
#include "game/nav/Zone.h"

namespace zdr {

// Looked up anew on each call and null when there is no pawn at all, so callers check it. The type
// is written zdr::Pawn because the member Pawn hides the class name here.
zdr::Pawn* PathDebugDriver::Walker() const { return Pawn ? Pawn.get() : GetComponent<zdr::Pawn>(); }

bool PathDebugDriver::SendToZone(Zone* zone, const engine::Vector3& location) {
    zdr::Pawn* pawn = Walker();
    if (!pawn || !zone) return Begin(false);
    pawn->MoveToGoal(nullptr, zone, location, false);
    return Begin(true);
}

bool PathDebugDriver::SendToItem(Item* item) {
    zdr::Pawn* pawn = Walker();
    if (!pawn || !item) return Begin(false);
    pawn->MoveToGoal(item, item->Zone.get(), item->position(), false);
    return Begin(true);
}

bool PathDebugDriver::SendToDoor(Door* door) {
    zdr::Pawn* pawn = Walker();
    engine::BoxCollider* box = door ? door->GetComponent<engine::BoxCollider>() : nullptr;
    if (!pawn || !box) return Begin(false);
    // No ray is cast: the hit is filled by hand with just the collider and the point, so a door
    // without a BoxCollider cannot be sent to.
    engine::RaycastHit hit;
    hit.collider = box;
    hit.point = door->position();
    return Begin(pawn->MoveToPick(hit));
}

bool PathDebugDriver::SendToPoint(const engine::Vector3& point) {
    zdr::Pawn* pawn = Walker();
    if (!pawn) return Begin(false);
    // MoveToLocation takes its point from the pawn's MoveLocation, so that has to be overwritten
    // before the pick is tried.
    const engine::Vector3 before = pawn->MoveLocation;
    // From in front of everything, along the view.
    pawn->MoveLocation = {point.x, point.y, point.z - 100};
    if (pawn->MoveToLocation()) return Begin(true);
    pawn->MoveLocation = before;  // a pick on nothing leaves the walk as it was
    return Begin(false);
}

// A failed send also clears `sent_`, so Update does not report the end of a walk that was under
// way before it.
bool PathDebugDriver::Begin(bool started) {
    zdr::Pawn* pawn = Walker();
    sent_ = started && pawn && pawn->MovePath;
    WalkEnded = false;
    if (!sent_)
        engine::Log::Warning(gameObject().path(), ": PathDebugDriver: ", pawn ? pawn->name() : std::string("no pawn"),
                             " got no path");
    return sent_;
}

void PathDebugDriver::Start() {
    if (!Walker()) {
        const engine::Scene& scene = gameObject().scene();
        engine::Log::Warning(scene.sourcePath().empty() ? scene.name() : scene.sourcePath(), ": ",
                             gameObject().path(), ": PathDebugDriver.Pawn: no pawn to send");
        // `goalAt_` stays at -1, so the scene's goal is not sent even if a pawn turns up later.
        return;
    }
    // The goal goes out from an update, once every start (doors, zone graph) is done.
    if (GoalItem || GoalDoor || GoalZone) goalAt_ = engine::Time::time + Delay;
}

void PathDebugDriver::Update() {
    NoteZone();
    if (goalAt_ >= 0 && engine::Time::time >= goalAt_) {
        // Cleared before the send, so the goal goes out once. With a Delay of 2 and a Start at
        // 0.5, that is the first update at 2.5 or later.
        goalAt_ = -1;
        if (GoalItem)
            SendToItem(GoalItem.get());
        else if (GoalDoor)
            SendToDoor(GoalDoor.get());
        else
            SendToZone(GoalZone.get(), GoalLocation);
    }
    if (zdr::Pawn* pawn = Walker(); sent_ && pawn && !pawn->MoveLocationChanged) WalkEnded = true;
}

// Only a change is noted, so a walk from A to B and back gives A, B, A. A pawn that begins without
// a zone adds nothing until it enters one.
void PathDebugDriver::NoteZone() {
    zdr::Pawn* pawn = Walker();
    if (!pawn || pawn->Zone == lastZone_) return;
    lastZone_ = pawn->Zone;
    const std::string name = lastZone_ ? lastZone_->name() : std::string("no zone");
    ZonesPassed.push_back(name);
    engine::Log::Debug("PathDebugDriver: ", pawn->name(), " is in ", name);
}

void PathDebugDriver::Reflect(engine::Reflector& r) {
    r.Field("Pawn", Pawn);
    r.Field("GoalItem", GoalItem);
    r.Field("GoalDoor", GoalDoor);
    r.Field("GoalZone", GoalZone);
    r.Field("GoalLocation", GoalLocation);
    r.Field("Delay", Delay);
    r.Field("ZonesPassed", ZonesPassed);
    r.Field("WalkEnded", WalkEnded);
}

}  // namespace zdr
