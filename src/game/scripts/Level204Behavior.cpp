/*
 * Moves pawns and changes items as animations begin. Zorna's step and the kart's return happen at
 * once, while two effects wait on a flag: GrumPosAux moves Grumbold at the animation after
 * WaitInFear, and IsJadeNecklessTricked holds the necklace back until a frame 1 is reported.
 */
#include "game/scripts/Level204Behavior.h"

#include "game/animation/ItemAnimationState.h"
#include "game/items/TrickItem.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

void Level204Behavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (GrumPosAux) {
        GrumPosAux = false;
        // GrumPos is an offset, not a place: from x = 3 the default takes him to x = 2, and
        // another WaitInFear would later take him to x = 1.
        if (Pawn* g = Grumbold.get()) g->SetPosition(g->position() + GrumPos);
    }
    // Zorna's step with the kart needs Zorna; without her it moves nobody.
    if (name == "CartPullGrease")
        if (Pawn* zorna = Zorna.get()) zorna->SetPosition(zorna->position() + ZornaNewPosition);
    if (name == "WaitInFear") {
        if (Kart) Kart->SetObjectHidden(false);
        GrumPosAux = true;
    }
    if ((name == "VaseCrash" || name == "VaseCrashLong") && JadeNeckless && JadeNeckless->Tricked)
        IsJadeNecklessTricked = true;
}

void Level204Behavior::OnAdvanceFrame(int frameIndex) {
    if (frameIndex != 1 || !IsJadeNecklessTricked) return;
    // Cleared before playing, so the next frame 1 does not start the necklace again.
    IsJadeNecklessTricked = false;
    if (JadeNeckless) JadeNeckless->PlayItemAnimation(ItemAnimationState::N2TrickItemUseNormal);
}

void Level204Behavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Zorna", Zorna);
    r.Field("Grumbold", Grumbold);
    r.Field("Kart", Kart);
    r.Field("JadeNeckless", JadeNeckless);
    r.Field("ZornaNewPosition", ZornaNewPosition);
    r.Field("GrumPos", GrumPos);
    r.Field("GrumPosAux", GrumPosAux);
    r.Field("IsJadeNecklessTricked", IsJadeNecklessTricked);
}

}  // namespace zdr
