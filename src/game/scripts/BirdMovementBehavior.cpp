/*
 * Moves a bird between its perch and a far point, driven by whether Pranko or Grumbold shares its
 * zone. Update turns visits into flags, Ask holds each flight back for the delay, and the movement
 * methods step the bird every frame and change the flags on arrival. CanLeave and CanGoBack tell
 * which end the bird is at, while FirstTime and SecondTime mark an outward or homeward flight as
 * wanted. When the bird lands at home with the glass tricked, StopNow switches Update for good to
 * the tricked flight, which ends by swapping the bird for BirdDead.
 */
#include "game/scripts/BirdMovementBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/animation/ItemAnimationState.h"
#include "game/items/TrickItem.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

namespace {

// Compares squared lengths, so 1e-10 means the points lie within 0.00001 units of each other.
bool IsAt(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

void Play(Item* bird, ItemAnimationState state) {
    if (auto* trick = dynamic_cast<TrickItem*>(bird)) trick->PlayItemAnimation(state);
}

}  // namespace

// A bird without a zone counts as unvisited; otherwise its null zone would equal that of a pawn
// who is in no zone either.
bool BirdMovementBehavior::Visited() const {
    const Item* bird = Bird.get();
    if (!bird || !bird->Zone) return false;
    const Pawn* pranko = BehaviorTargets::LevelPranko();
    const Pawn* grumbold = BehaviorTargets::LevelGrumbold();
    return (pranko && pranko->Zone.get() == bird->Zone.get()) || (grumbold && grumbold->Zone.get() == bird->Zone.get());
}

// The due time is fixed on the first asking frame: with a delay of 2, a flight first asked for at
// 10 moves from 12 on. A single frame without asking forgets it, and the next request waits the
// full delay again. With a delay of 0 the flight starts in the same frame.
bool BirdMovementBehavior::Ask(Flight& flight, bool askedNow, double now) const {
    if (!askedNow) {
        flight.asked = false;
        return false;
    }
    if (!flight.asked) {
        flight.asked = true;
        flight.due = now + DelayTimeToMove;
    }
    return now >= flight.due;
}

// Returns true once the bird is already at the target, so the arrival work runs on a call after
// the one that placed it there. A missing bird counts as arrived, which keeps the flags moving.
bool BirdMovementBehavior::MoveBird(const engine::Vector3& to) {
    Item* bird = Bird.get();
    if (!bird) return true;
    const engine::Vector3 at = bird->position();
    if (IsAt(at, to)) return true;
    bird->SetPosition(BehaviorTargets::MoveToward(at, to, Speed * engine::Time::deltaTime));
    return false;
}

// The bird is disabled while away; Update enables it again when the way back begins.
void BirdMovementBehavior::StartMovement() {
    if (!MoveBird(EndPosition)) return;
    FirstTime = false;
    CanGoBack = true;
    CanLeave = false;
    if (Bird) Bird->SetEnabled(false);
}

void BirdMovementBehavior::GetBackMovement() {
    if (!MoveBird(StartPosition)) return;
    // The glass is looked at only on landing, so a trick played during a flight takes effect once
    // the bird is home.
    if (Glass && Glass->Tricked) StopNow = true;
    SecondTime = false;
    CanGoBack = false;
    CanLeave = true;
    if (auto* bird = dynamic_cast<TrickItem*>(Bird.get())) bird->ReturnToIdleAnimation();
    // Clears the pending starts so that the next flight counts its delay afresh; once StopNow is
    // set, Update no longer reaches the calls that would reset leave_ and back_.
    CancelFlights();
}

// OnlyOnceTricked lets the arrival set the two-second timer once, and StopMovementTricked makes
// Update stop asking for this flight.
void BirdMovementBehavior::StartMovementTricked() {
    if (!StopMovementTricked && !MoveBird(EndPositionTricked)) return;
    if (OnlyOnceTricked) return;
    OnlyOnceTricked = true;
    StopMovementTricked = true;
    deadBirdAt_ = engine::Time::time + 2;
}

void BirdMovementBehavior::CancelFlights() { leave_ = back_ = tricked_ = Flight{}; }

void BirdMovementBehavior::Update() {
    const double now = engine::Time::time;
    // Runs before the StopNow branch returns, because the timer is set in that branch and falls
    // due in later frames. A negative time means no swap is pending.
    if (deadBirdAt_ >= 0 && now >= deadBirdAt_) {
        deadBirdAt_ = -1;
        if (Bird) Bird->gameObject().SetActive(false);
        if (BirdDead) BirdDead->gameObject().SetActive(true);
    }
    const bool visited = Visited();
    if (StopNow) {
        // Unlike the ordinary flights, this one needs the visitor to stay: if the zone empties
        // midway the bird halts, and the delay starts over at the next visit. Its animation is
        // still played only once.
        const bool go = Glass && Glass->Tricked && CanLeave && !FirstTime && visited;
        if (go && !OneTimeLeaveTrickedAux) {
            OneTimeLeaveTrickedAux = true;
            Play(Bird.get(), ItemAnimationState::N2TrickItemIdleTricked);
        }
        if (Ask(tricked_, go && !StopMovementTricked, now)) StartMovementTricked();
        return;
    }
    // A visit is taken up only when the bird is not away or on its way back, and an empty zone
    // only after it has reached the far end. A flight under way is therefore finished first, even
    // if the visitor comes or goes meanwhile.
    if (visited) {
        if (!OneTimeLeaveAux && !CanGoBack) {
            FirstTime = true;
            OneTimeComeBackAux = false;
            OneTimeLeaveAux = true;
            Play(Bird.get(), ItemAnimationState::N2TrickItemUseNormal);
        }
    } else if (!OneTimeComeBackAux && CanGoBack) {
        if (Bird) Bird->SetEnabled(true);
        SecondTime = true;
        OneTimeLeaveAux = false;
        OneTimeComeBackAux = true;
        Play(Bird.get(), ItemAnimationState::N2TrickItemUseTricked);
    }
    if (Ask(leave_, CanLeave && FirstTime && !CanGoBack, now)) StartMovement();
    if (Ask(back_, CanGoBack && SecondTime && !CanLeave, now)) GetBackMovement();
}

void BirdMovementBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Bird", Bird);
    r.Field("Glass", Glass);
    r.Field("BirdDead", BirdDead);
    r.Field("Speed", Speed);
    r.Field("DelayTimeToMove", DelayTimeToMove);
    r.Field("StartPosition", StartPosition);
    r.Field("EndPosition", EndPosition);
    r.Field("EndPositionTricked", EndPositionTricked);
    r.Field("OneTimeLeaveAux", OneTimeLeaveAux);
    r.Field("OneTimeLeaveTrickedAux", OneTimeLeaveTrickedAux);
    r.Field("OneTimeComeBackAux", OneTimeComeBackAux);
    r.Field("CanGoBack", CanGoBack);
    r.Field("CanLeave", CanLeave);
    r.Field("FirstTime", FirstTime);
    r.Field("SecondTime", SecondTime);
    r.Field("StopMovementTricked", StopMovementTricked);
    r.Field("OnlyOnceTricked", OnlyOnceTricked);
    r.Field("StopNow", StopNow);
}

}  // namespace zdr
