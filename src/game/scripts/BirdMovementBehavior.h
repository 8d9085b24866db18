#pragma once
#include "engine/math/Vector3.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;
class TrickItem;

// A bird that flies off when Pranko or Grumbold comes into its zone and
// back once neither is there; after its glass has been tricked, the next
// visit sends it the other way, and it drops dead a while after arriving.
class BirdMovementBehavior : public ActorBehavior {
public:
    engine::Ref<Item> Bird;
    engine::Ref<TrickItem> Glass;
    engine::Ref<Item> BirdDead;
    float Speed = 1.8f;
    float DelayTimeToMove = 0;
    engine::Vector3 StartPosition{-2.318666f, 1.763572f, -0.04999953f};
    engine::Vector3 EndPosition{-7.8f, 2.5f, -0.04999953f};
    engine::Vector3 EndPositionTricked{-5.5f, 1.763572f, -0.04999953f};
    bool OneTimeLeaveAux = false;
    bool OneTimeLeaveTrickedAux = false;
    bool OneTimeComeBackAux = false;
    bool CanGoBack = false;
    bool CanLeave = true;
    bool FirstTime = false;
    bool SecondTime = false;
    bool StopMovementTricked = false;
    bool OnlyOnceTricked = false;
    bool StopNow = false;

    void Update() override;
    void Reflect(engine::Reflector& r) override;

private:
    // A flight asked for in a frame starts `DelayTimeToMove` seconds after it
    // was first asked for and then steps every frame it is still asked for:
    // one pending start per flight, never a call queued every frame.
    struct Flight {
        bool asked = false;
        double due = 0;
    };
    bool Visited() const;
    bool Ask(Flight& flight, bool askedNow, double now) const;
    void StartMovement();
    void GetBackMovement();
    void StartMovementTricked();
    void CancelFlights();
    bool MoveBird(const engine::Vector3& to);

    Flight leave_, back_, tricked_;
    double deadBirdAt_ = -1;
};

}  // namespace zdr
