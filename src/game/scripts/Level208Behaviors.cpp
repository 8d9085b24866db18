/*
 * Hides and restores the bazaar's props in step with the actor's animations. PlayAnimation first
 * carries out what earlier calls left pending in the flags, then reacts to the new name, often by
 * setting a flag for the next call. OnAdvanceFrame works apart from that: it watches the cow's own
 * animation and switches on the collider of CowCrap, using CowCrapAux and CowCrapAux1 to do so
 * once per drop.
 */
#include "game/scripts/Level208Behaviors.h"

#include "engine/physics/BoxCollider.h"
#include "game/animation/ItemAnimationController.h"
#include "game/items/TrickItem.h"
#include "game/world/Item.h"

namespace zdr {

namespace {

void Show(const engine::Ref<Item>& item, bool shown) {
    if (item) item->SetObjectHidden(!shown);
}

void PlayDirectly(Item* item, ItemAnimationState state) {
    if (item && item->AnimController) item->AnimController->PlayAnimationDirectly(state);
}

// Falls back to a component lookup when the item reports no collider. A null item or a missing box
// counts as off.
bool ColliderOn(const Item* item) {
    const engine::BoxCollider* box = item ? item->GetCollider() : nullptr;
    if (!box && item) box = item->GetComponent<engine::BoxCollider>();
    return box && box->enabled();
}

}  // namespace

void Level208Behaviors::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    // The restores must come before the name checks. If CoalWalk is followed by CoalHotWalk, the
    // coals are shown and then hidden again in the same call; the other way round they would stay
    // visible through the second walk.
    if (FireChannelHide) {
        FireChannelHide = false;
        Show(FireChannel, true);
    }
    if (ShoeAux) {
        ShoeAux = false;
        Show(HotShoe, true);
    }
    if (DrainAux) {
        DrainAux = false;
        Show(Drain, true);
    }
    if (CoalAux) {
        CoalAux = false;
        Show(Though, true);
        Show(Coal, true);
    }
    if (CowAux) {
        CowAux = false;
        if (Cow) Cow->SetObjectHidden(false);
    }
    // Tested before CowGetUpAux so that the idle look does not replace the get-up in the call that
    // starts it. With CowRide at call 1, call 2 plays N2TrickItemUseNormal and the idle look
    // follows from call 3.
    if (CowGetUpAux1 && Cow) PlayDirectly(Cow.get(), Cow->IdleNormal);
    if (CowGetUpAux) {
        CowGetUpAux = false;
        PlayDirectly(Cow.get(), ItemAnimationState::N2TrickItemUseNormal);
        CowGetUpAux1 = true;
    }

    if (name == "FireChannelBurn") FireChannelHide = true;
    if (name == "ShoeOff" || name == "ShoeOn") {
        Show(HotShoe, false);
        ShoeAux = true;
    }
    if (name == "TadjMahalEnter") Show(TadjMahal, false);
    if (name == "DrainJump" || name == "DrainOpenJump") {
        Show(HotShoe, true);
        if (HotShoe && HotShoe->AnimController)
            HotShoe->AnimController->PlayLoopingAnimation(ItemAnimationState::N2TrickItemIdleNormal);
        Show(Drain, false);
        DrainAux = true;
    }
    if (name == "CoalWalk" || name == "CoalFuelWalk" || name == "CoalHotFuelWalk" || name == "CoalHotWalk") {
        Show(Though, false);
        Show(Coal, false);
        CoalAux = true;
    }
    if (name == "CowCrash") {
        if (Cow) Cow->SetObjectHidden(true);
        CowAux = true;
    }
    if (name == "CowRide") CowGetUpAux = true;
}

void Level208Behaviors::OnAdvanceFrame(int) {
    // The frame index passed in is ignored, since what matters is the frame the cow is showing.
    const ItemAnimationController* look = Cow ? Cow->AnimController.get() : nullptr;
    const ItemAnimationInstance* current = look ? look->CurrentAnimation : nullptr;
    // The sheet frame, as the cow's sheet is drawn, not the index in its pattern.
    if (current &&
        (current->Name == ItemAnimationState::N2TrickItemPrimedNormal ||
         current->Name == ItemAnimationState::N2TrickItemPrimedTricked) &&
        current->CurrentFrame == CowCrapFrame && !CowCrapAux) {
        // The cow can stay on this frame over several calls, and CowCrapAux keeps the collider
        // from being switched on again in each of them.
        CowCrapAux = true;
        if (CowCrap) CowCrap->SetColliderEnabled(true);
        CowCrapAux1 = false;
    }
    // Once the collider is found off, the next drop is armed by clearing CowCrapAux. CowCrapAux1
    // makes this happen once until another drop resets it.
    if (CowCrap && !ColliderOn(CowCrap.get()) && !CowCrapAux1) {
        CowCrapAux = false;
        CowCrapAux1 = true;
    }
}

void Level208Behaviors::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("FireChannel", FireChannel);
    r.Field("HotShoe", HotShoe);
    r.Field("TadjMahal", TadjMahal);
    r.Field("Drain", Drain);
    r.Field("Coal", Coal);
    r.Field("Though", Though);
    r.Field("CowCrap", CowCrap);
    r.Field("Cow", Cow);
    r.Field("CowCrapFrame", CowCrapFrame);
    r.Field("FireChannelHide", FireChannelHide);
    r.Field("ShoeAux", ShoeAux);
    r.Field("DrainAux", DrainAux);
    r.Field("CoalAux", CoalAux);
    r.Field("CowAux", CowAux);
    r.Field("CowGetUpAux", CowGetUpAux);
    r.Field("CowGetUpAux1", CowGetUpAux1);
    r.Field("CowCrapAux", CowCrapAux);
    r.Field("CowCrapAux1", CowCrapAux1);
}

}  // namespace zdr
