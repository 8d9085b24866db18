/*
 * Runs the sand castle scene from two sides: each update adjusts draw depths by zone and
 * animation, and each animation change swaps logo and castle and edits the routine. Work that
 * belongs to the end of an animation is kept in a flag and done when the next one starts. The
 * depth flags work the same way, so a normal depth is put back once and not on every update.
 */
#include "game/scripts/SandCastleBehavior.h"

#include "common/GUIDepth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"
#include "game/nav/Zone.h"
#include "game/routine/ActionManager.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/IItemKid.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

void SandCastleBehavior::Update() {
    Pawn* g = Grumbold.get();
    Pawn* zorna = BehaviorTargets::LevelZorna();
    // Both characters must stand in SameZone itself; sharing some other zone does not count, and
    // an unset SameZone turns the test off.
    if (g && zorna && SameZone && g->Zone.get() == SameZone.get() && zorna->Zone.get() == g->Zone.get()) {
        BehaviorTargets::SetDepth(zorna, GUIDepth::LevelFence);
        // The flag marks that the depth was changed here, so it is restored on the first update
        // after the condition fails and then left alone.
        ZornaUpdateAux = true;
    } else if (ZornaUpdateAux) {
        BehaviorTargets::SetDepth(zorna, GUIDepth::Alerters);
        ZornaUpdateAux = false;
    }
    if (zorna && zorna->AnimController && zorna->AnimController->IsPlaying(AnimationState::SandCastleLiftZorna)) {
        BehaviorTargets::SetDepth(Kid.get(), GUIDepth::BackHUD);
        KidUpdateAux = true;
    } else if (KidUpdateAux) {
        BehaviorTargets::SetDepth(Kid.get(), GUIDepth::FrontDoors);
        KidUpdateAux = false;
    }
}

void SandCastleBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    Pawn* g = Grumbold.get();
    // This block stands before the name tests, so the call that starts "BeachLogo" only sets the
    // flag, and the animation after it, whatever its name, shows the logo and locks the castle.
    if (IsBeachLogoAnim) {
        IsBeachLogoAnim = false;
        if (BeachLogo) {
            BeachLogo->SetObjectHidden(false);
            BeachLogo->SetPrimed(true);
        }
        if (SandCastle) SandCastle->Locked = true;
        // The offset is added to where he stands, so by default he moves 2.5 left and 0.5 down.
        if (g) g->SetPosition(g->position() + GrumAngryPos);
        auto* manager = g ? dynamic_cast<ActionManager*>(g->GetActionManager()) : nullptr;
        if (manager && !manager->RemoveActionsAndStepBack(CastleActionIndex, 1))
            engine::Log::Warning(gameObject().path(), ": SandCastleBehavior: his routine has no action ", CastleActionIndex,
                                 " to drop; it stays as it is");
    }
    // The cast lets a Kid that is no IItemKid, or is unset, pass without crying.
    if (name == StateNameView(DestroyCastleAnimation))
        if (auto* kid = dynamic_cast<IItemKid*>(Kid.get())) kid->StartCrying();
    if (name == "BeachLogo") {
        if (BeachLogo) BeachLogo->SetObjectHidden(true);
        if (SandCastle) {
            SandCastle->SetObjectHidden(false);
            SandCastle->SetPrimed(true);
        }
        IsBeachLogoAnim = true;
    }
    if (name == "SandCastleFall") BehaviorTargets::SetDepth(Kid.get(), GUIDepth::Grumbold);
}

void SandCastleBehavior::OnAdvanceFrame(int frameIndex) {
    // The frame is compared for equality, so the castle's loop starts on frame 8 and is not
    // restarted on later frames.
    if (frameIndex != 8 || CurrentAnimation != "SplashCrayfish" || !SandCastle || !SandCastle->AnimController) return;
    SandCastle->AnimController->PlayLoopingAnimation(ItemAnimationState::N2TrickItemIdleNormal);
}

void SandCastleBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("DestroyCastleAnimation", DestroyCastleAnimation);
    r.Field("Kid", Kid);
    r.Field("Grumbold", Grumbold);
    r.Field("BeachLogo", BeachLogo);
    r.Field("SandCastle", SandCastle);
    r.Field("SameZone", SameZone);
    r.Field("GrumAngryPos", GrumAngryPos);
    r.Field("CastleActionIndex", CastleActionIndex);
    r.Field("IsBeachLogoAnim", IsBeachLogoAnim);
    r.Field("ZornaUpdateAux", ZornaUpdateAux);
    r.Field("KidUpdateAux", KidUpdateAux);
}

}  // namespace zdr
