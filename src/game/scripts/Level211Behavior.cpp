/*
 * Keeps the ferry's props, Zorna and the kid in step with the actor's animations. PlayAnimation
 * first settles the flags set by earlier calls, then handles the new name. OnAdvanceFrame only
 * counts waits, to change the kid's depth once.
 */
#include "game/scripts/Level211Behavior.h"

#include "engine/physics/BoxCollider.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/items/TrickItem.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

void Level211Behavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    TrickItem* boat = Boat.get();
    Pawn* zorna = Zorna.get();
    if (ToiletMenAux) {
        ToiletMenAux = false;
        if (ToiletMen) ToiletMen->SetObjectHidden(false);
    }
    if (BoatAux) {
        BoatAux = false;
        if (boat && boat->AnimController) boat->AnimController->PlayAnimationDirectly(boat->IdleNormal);
        if (engine::BoxCollider* box = boat ? boat->GetComponent<engine::BoxCollider>() : nullptr) box->SetEnabled(false);
    }
    // BoatAux2 has to be settled before ShowBoat sets it. LookAround at call 1 shows the boat,
    // call 2 hides it and call 3 shows it again; with the two blocks swapped, call 2 would hide
    // and show it at once.
    if (BoatAux2) {
        BoatAux2 = false;
        if (boat) boat->SetObjectHidden(false);
    }
    if (ShowBoat) {
        ShowBoat = false;
        if (boat) boat->SetObjectHidden(true);
        BoatAux2 = true;
    }
    if (name == "PukeFemale") {
        if (zorna) zorna->SetHidden(true);
        BehaviorTargets::SetDepth(Kid.get(), GUIDepth::LevelFence);
    }
    // This asks what Zorna is playing, not what the name says, and only at the moment this actor
    // starts an animation.
    if (zorna && zorna->AnimController && zorna->AnimController->IsPlaying(AnimationState::HitPawn))
        BehaviorTargets::SetDepth(Kid.get(), GUIDepth::FrontDoors);
    if (name == "WaitInFear2" && zorna) zorna->SetHidden(false);
    if (name == "PukeMale") {
        if (ToiletMen) ToiletMen->SetObjectHidden(true);
        ToiletMenAux = true;
    }
    if (name == "FallBoat") {
        BoatAux = true;
        // The new idle look is stored now but played at the next animation, when BoatAux also
        // switches off the boat's collider.
        if (boat) boat->IdleNormal = ItemAnimationState::N2TrickItemIdleFuckedup;
    }
    if (name == "LookAround") {
        ShowBoat = true;
        if (boat) boat->SetObjectHidden(false);
    }
}

void Level211Behavior::OnAdvanceFrame(int frameIndex) {
    if (frameIndex != 3 || CurrentAnimation != "WaitInFear2") return;
    // The seventh wait only.
    if (cont++ == 6) BehaviorTargets::SetDepth(Kid.get(), GUIDepth::Alerters);
}

void Level211Behavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("ToiletMen", ToiletMen);
    r.Field("Kid", Kid);
    r.Field("Zorna", Zorna);
    r.Field("Boat", Boat);
    r.Field("ToiletMenAux", ToiletMenAux);
    r.Field("BoatAux", BoatAux);
    r.Field("ShowBoat", ShowBoat);
    r.Field("BoatAux2", BoatAux2);
    r.Field("cont", cont);
}

}  // namespace zdr
