#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/Actor.h"
#include "game/core/PawnRole.h"

namespace zdr {

class Door;
class Item;
class Transition;

// What the zone graph and the search read of a door or staircase: where it
// stands, where it leads, whether it is shut. The door implements it, so the
// navigation knows no item rule.
class Passage {
public:
    virtual ~Passage() = default;

    // The door itself: its zone, position and object.
    virtual Actor& PassageActor() = 0;
    virtual const Actor& PassageActor() const = 0;
    // The partner it leads to; none for a door that leads out.
    virtual Passage* Partner() const = 0;
    virtual bool IsLocked() const = 0;
    // Locked and not only for now: it makes no edge of the zone graph.
    virtual bool IsLockedForGood() const = 0;
    virtual bool WalksUp() const = 0;
    // Stairs walked in legs (the first edition's four, the second's three).
    virtual bool WalkedInLegs() const = 0;
    virtual bool IsSecondEditionStairs() const = 0;
    // Where a pawn stands to go through, for anyone or for one role.
    virtual engine::Vector3 StandAt() const = 0;
    virtual engine::Vector3 StandAtFor(PawnRole role) const = 0;

    // Handles to the same door as the rules above know it.
    virtual engine::Ref<Door> AsDoor() = 0;
    virtual engine::Ref<Item> AsItem() = 0;
    // None for a door that is no staircase.
    virtual engine::Ref<Transition> AsStairs() = 0;
};

// A weak handle to a door of a zone, as the rules above know it, with the
// view the search has of it: none once the door is gone.
class DoorRef {
public:
    DoorRef() = default;
    explicit DoorRef(Passage* passage)
        : actor_(passage ? &passage->PassageActor() : nullptr),
          door_(passage ? passage->AsDoor() : engine::Ref<Door>()),
          passage_(passage) {}

    Door* get() const { return door_.get(); }
    Door* operator->() const { return door_.get(); }
    explicit operator bool() const { return static_cast<bool>(door_); }
    Passage* passage() const { return actor_ ? passage_ : nullptr; }

private:
    engine::Ref<Actor> actor_;
    engine::Ref<Door> door_;
    Passage* passage_ = nullptr;
};

}  // namespace zdr
