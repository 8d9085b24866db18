/*
 * Runs Fifi's trick with two items: Fifi holds the tricked state, and TakeFifi is the figure that
 * moves. Update follows Fifi's Tricked flag each frame, resetting everything while it is false and
 * otherwise carrying the figure to EndPosition once. PlayAnimation hides and shows that figure
 * around the taking and repair animations, with AfterFix carrying the repair over to the next
 * animation.
 */
#include "game/scripts/FifiBehavior.h"

#include "engine/core/Time.h"
#include "game/animation/ItemAnimationController.h"
#include "game/items/TrickItem.h"
#include "game/scripts/BehaviorTargets.h"

namespace zdr {

namespace {

void Loop(TrickItem* item, ItemAnimationState state) {
    if (item && item->AnimController) item->AnimController->PlayLoopingAnimation(state);
}

}  // namespace

void FifiBehavior::Update() {
    TrickItem* fifi = Fifi.get();
    TrickItem* run = TakeFifi.get();
    if (!fifi || !run) return;
    // Repeated every frame while untricked, so a repair needs no signal of its own: the flags are
    // cleared and the next trick starts from StartPosition.
    if (!fifi->Tricked) {
        fifi->UseOnce = false;
        PlayAnimationAux = FifiTricked = false;
        run->SetPosition(StartPosition);
        return;
    }
    if (FifiTricked) return;
    // Done once per trick, since restarting the loop each frame would hold it at its beginning.
    if (!PlayAnimationAux) {
        PlayAnimationAux = true;
        run->SetObjectHidden(false);
        fifi->UseOnce = true;
        Loop(run, ItemAnimationState::N2TrickItemExtra1);
    }
    const engine::Vector3 d = EndPosition - run->position();
    // Arrival is noticed in the frame after the last step, as MoveToward lands exactly on the
    // target. With the default values the run covers 6.09 units at 1 unit per second, about six
    // seconds.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) {
        FifiTricked = true;
        Loop(run, ItemAnimationState::N2TrickItemExtra2);
        return;
    }
    run->SetPosition(BehaviorTargets::MoveToward(run->position(), EndPosition, FifiSpeed * engine::Time::deltaTime));
}

void FifiBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    TrickItem* fifi = Fifi.get();
    TrickItem* run = TakeFifi.get();
    // Handled before the names are compared, so the flag set by "FixLow" is used up by the
    // animation that follows it and not by "FixLow" itself.
    if (AfterFix) {
        AfterFix = false;
        if (fifi) Loop(fifi, fifi->IdleNormal);
        if (run) run->SetObjectHidden(true);
    }
    if (name == "FifiTakeLeft" && fifi && fifi->Tricked) {
        if (run) run->SetObjectHidden(true);
    } else if (name == "FixLow") {
        AfterFix = true;
        if (run) run->SetObjectHidden(false);
    }
}

void FifiBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Fifi", Fifi);
    r.Field("TakeFifi", TakeFifi);
    r.Field("FifiSpeed", FifiSpeed);
    r.Field("StartPosition", StartPosition);
    r.Field("EndPosition", EndPosition);
    r.Field("FifiTricked", FifiTricked);
    r.Field("PlayAnimationAux", PlayAnimationAux);
    r.Field("AfterFix", AfterFix);
}

}  // namespace zdr
