/*
 * Times changes to the bull and its controls by Zorna's animations: flags set under one name are
 * settled at the start of the next call.
 */
#include "game/scripts/Level213ZornaBehavior.h"

#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"

namespace zdr {

void Level213ZornaBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (BullAux) {
        BullAux = false;
        if (Bull) Bull->SetObjectHidden(false);
    }
    // Settled before the names are checked, so two HitPawn animations in a row on a tricked bull
    // still end with the controls at the Items depth.
    if (ZornaHit) {
        ZornaHit = false;
        BehaviorTargets::SetDepth(BullControls.get(), GUIDepth::FrontDoors);
    }
    if (name == "BullCrash") BullAux = true;
    if (name == "Workout") BehaviorTargets::SetDepth(BehaviorTargets::LevelZorna(), GUIDepth::LevelFenceBack);
    if (name == "HitPawn" && Bull && Bull->Tricked) {
        ZornaHit = true;
        BehaviorTargets::SetDepth(BullControls.get(), GUIDepth::Items);
    }
}

void Level213ZornaBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Bull", Bull);
    r.Field("BullControls", BullControls);
    r.Field("BullAux", BullAux);
    r.Field("ZornaHit", ZornaHit);
}

}  // namespace zdr
