/*
 * Keeps the pool's props and Mother in step with the animation Grumbold plays on the board. Much
 * of it lasts for one animation: a flag is set when something is hidden, and the next
 * PlayAnimation call undoes it before or between the new name's own effects. The tricked states of
 * board and awning decide which effects apply.
 */
#include "game/scripts/PoolJumpBehavior.h"

#include "engine/core/GameObject.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

namespace {

bool IsTricked(const engine::Ref<Item>& item) { return item && item->Tricked; }

void Show(const engine::Ref<Item>& item, bool shown) {
    if (item) item->SetObjectHidden(!shown);
}

}  // namespace

void PoolJumpBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    // Ends the landing on Mother: she is shown again and Grumbold is moved to GrumPos, whatever
    // animation comes next.
    if (LastAnimationLinked) {
        LastAnimationLinked = false;
        if (Pawn* mother = Mother.get()) mother->SetHidden(false);
        if (Pawn* grumbold = Grumbold.get()) grumbold->SetPosition(GrumPos);
    }
    // Only a tricked board with an untricked awning primes the awning, and the pole goes at the
    // same moment.
    if (name == "PoolGetOut" && IsTricked(PoolBoard) && !IsTricked(PoolAwning)) {
        if (Pole) Pole->gameObject().SetActive(false);
        if (PoolAwning) PoolAwning->SetPrimed(true);
    }
    // Landing on Mother needs her in the pool; without her the dive is a dive.
    if (name == "CrashMother" && IsTricked(PoolBoard) && IsTricked(PoolAwning) && Mother) {
        LastAnimationLinked = true;
        Mother->SetHidden(true);
    }
    if (name == "WaitWatch") {
        if (Pawn* grumbold = Grumbold.get(); grumbold && grumbold->AnimController)
            grumbold->AnimController->IgnoreInfiniteLoop = false;
        Show(PoolBoard, true);
    }
    // The board stays hidden through any animations that follow, until WaitWatch or one of the
    // names on the next line shows it.
    if (name == "PoolDive" || name == "PoolSpring") Show(PoolBoard, false);
    if (name == "PoolGetOut" || name == "PoolAwningFall" || name == "CrashMother") Show(PoolBoard, true);
    // Must come before the PoolAwningFall test: a repeated fall then shows the awning and hides it
    // again, where the other order would leave it visible during the second fall.
    if (PoolAwningAux) {
        PoolAwningAux = false;
        Show(PoolAwning, true);
    }
    if (name == "PoolAwningFall" && !IsTricked(PoolAwning)) {
        Show(PoolAwning, false);
        PoolAwningAux = true;
    }
}

void PoolJumpBehavior::OnAdvanceFrame(int frameIndex) {
    if (CurrentAnimation != "PoolAwningFall") return;
    if (frameIndex == 3 && Pole && Pole->AnimController)
        Pole->AnimController->PlayAnimationDirectly(ItemAnimationState::N2TrickItemIdleNormal);
    // The collider comes on during the fall itself, while PlayAnimation may still keep the awning
    // hidden.
    if (frameIndex == 6 && PoolAwning) PoolAwning->SetColliderEnabled(true);
}

void PoolJumpBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("PoolBoard", PoolBoard);
    r.Field("PoolAwning", PoolAwning);
    r.Field("Pole", Pole);
    r.Field("Mother", Mother);
    r.Field("Grumbold", Grumbold);
    r.Field("GrumPos", GrumPos);
    r.Field("LastAnimationLinked", LastAnimationLinked);
    r.Field("PoolAwningAux", PoolAwningAux);
}

}  // namespace zdr
