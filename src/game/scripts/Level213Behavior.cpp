/*
 * Moves Zorna and Grumbold between draw depths around the picnic, and hides the bull's controls
 * for one animation. Zorna is followed by polling her controller in Update, Grumbold by the names
 * given to PlayAnimation. The two meet in OneTime, which Update sets and PlayAnimation clears
 * after Grumbold has left.
 */
#include "game/scripts/Level213Behavior.h"

#include "game/animation/PawnAnimationController.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

void Level213Behavior::Update() {
    Pawn* zorna = Zorna.get();
    if (!zorna || !zorna->AnimController) return;
    const PawnAnimationController& c = *zorna->AnimController;
    // PicnicEnter is seen at many updates in a row, and OneTime lets only the first one set the
    // depth.
    if (c.IsPlaying(AnimationState::PicnicEnter) && !OneTime) {
        OneTime = true;
        BehaviorTargets::SetDepth(zorna, GUIDepth::LevelFence);
    } else if (c.IsPlaying(AnimationState::PicnicLeave) && !ZornaPicnicLeftAux) {
        ZornaPicnicLeftAux = true;
        BehaviorTargets::SetDepth(zorna, GUIDepth::LevelFence);
    } else if (c.IsPlaying(AnimationState::Walk_Left) && ZornaPicnicLeftAux) {
        BehaviorTargets::SetDepth(zorna, GUIDepth::Alerters);
    }
}

void Level213Behavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    // Handled before GrumLeave so that it acts one animation later. After PicnicEnter and
    // PicnicLeave, the next animation restores Grumbold's depth and sets GrumLeft, and the one
    // after that restores Zorna's and rearms OneTime.
    if (GrumLeft) {
        GrumLeft = false;
        OneTime = false;
        BehaviorTargets::SetDepth(Zorna.get(), GUIDepth::Alerters);
    }
    if (ControlsAux) {
        ControlsAux = false;
        if (BullControls) BullControls->SetObjectHidden(false);
    }
    // A picnic leave keeps his exit pending until the animation after it.
    if (GrumLeave && name != "PicnicLeave") {
        GrumLeave = false;
        BehaviorTargets::SetDepth(Grumbold.get(), GUIDepth::Grumbold);
        GrumLeft = true;
    }
    if (name == "PicnicEnter" || name == "PicnicCrash") {
        BehaviorTargets::SetDepth(Grumbold.get(), GUIDepth::LevelFence);
        GrumLeave = true;
    }
    if (name == "BullActivateManip") {
        if (BullControls) BullControls->SetObjectHidden(true);
        if (Bull) Bull->SetObjectHidden(true);
        ControlsAux = true;
    }
}

void Level213Behavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Bull", Bull);
    r.Field("BullControls", BullControls);
    r.Field("Zorna", Zorna);
    r.Field("Grumbold", Grumbold);
    r.Field("OneTime", OneTime);
    r.Field("GrumLeave", GrumLeave);
    r.Field("GrumLeft", GrumLeft);
    r.Field("ControlsAux", ControlsAux);
    r.Field("ZornaPicnicLeftAux", ZornaPicnicLeftAux);
}

}  // namespace zdr
