#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace zdr {

class Door;
class Item;
class Pawn;
class Zone;

// Sends a pawn to a zone, an item or a door (from its scene fields or a
// call) and notes the zones the pawn passes, so paths can be watched in a
// headless run and in the scene dump.
class PathDebugDriver : public engine::Component {
public:
    engine::Ref<zdr::Pawn> Pawn;  // none: the pawn on this object
    // The goal sent from the scene: the item if given, else the door, else
    // the point in the zone.
    engine::Ref<Item> GoalItem;
    engine::Ref<Door> GoalDoor;
    engine::Ref<Zone> GoalZone;
    engine::Vector3 GoalLocation;
    float Delay = 0;  // seconds of game time before the scene's goal goes out
    // Written as the walk goes, for the dump: the zones the pawn has been
    // in, and whether the walk sent last is over (arrived, or stopped).
    std::vector<std::string> ZonesPassed;
    bool WalkEnded = false;

    // Each starts a walk; false when the pawn got no path.
    bool SendToZone(Zone* zone, const engine::Vector3& location);
    bool SendToItem(Item* item);
    // As if the door was pointed at (Pranko's rules for doors).
    bool SendToDoor(Door* door);
    // As if the world point was pointed at: the pick goes through the ray cast.
    bool SendToPoint(const engine::Vector3& point);

    zdr::Pawn* Walker() const;
    bool Sent() const { return sent_; }

    void Start() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

private:
    bool Begin(bool started);
    void NoteZone();

    engine::Ref<Zone> lastZone_;
    double goalAt_ = -1;  // game time at which the scene's goal goes out
    bool sent_ = false;
};

}  // namespace zdr
