/*
 * Steers Mother's nap by setting SequenceOverride on her animation controller. When the target
 * animation starts, she is let out of its endless loop once and, unless Grumbold's action item is
 * TargetItem, sent on to TargetSequenceIndex. Her urgent action sets the override to 0 instead.
 * The subscription lasts from OnEnable to OnDisable.
 */
#include "game/scripts/MotherWakeSleepBehavior.h"

#include "engine/core/GameObject.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"
#include "game/hud/ProgressBar.h"
#include "game/items/TrickItem.h"
#include "game/routine/ActionManager.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Pawn.h"

namespace zdr {

void MotherWakeSleepBehavior::OnEnable() {
    urgent_ = ActionManager::IsMotherUrgentAction.Subscribe(*this, [this] { OnMotherUrgentAction(); });
}

void MotherWakeSleepBehavior::OnDisable() { ActionManager::IsMotherUrgentAction.Unsubscribe(urgent_); }

void MotherWakeSleepBehavior::OnMotherUrgentAction() {
    if (Pawn* mother = TargetMother.get(); mother && mother->AnimController) mother->AnimController->SequenceOverride = 0;
}

void MotherWakeSleepBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (name != StateNameView(TargetAnimation)) return;
    Pawn* mother = TargetMother.get() ? TargetMother.get() : BehaviorTargets::LevelMother();
    if (mother && mother->AnimController) {
        mother->AnimController->SetIgnoreInfiniteLoopOnce();
        Pawn* grumbold = TargetGrumbold.get() ? TargetGrumbold.get() : BehaviorTargets::LevelGrumbold();
        // Grumbold is looked up at this moment only, so his reaching or leaving the item later in
        // the loop changes nothing until the animation is played again.
        if (BehaviorTargets::ActionItemOf(grumbold) != TargetItem.get())
            mother->AnimController->SequenceOverride = TargetSequenceIndex;
    }
    // Queued even when no mother was found, since the bar doesn't depend on her.
    Invoke("RestoreBar", 2, [this] { RestoreBar(); });
}

void MotherWakeSleepBehavior::RestoreBar() {
    // The class name needs its zdr:: here because the member ProgressBar hides it inside this
    // class.
    if (engine::GameObject* object = ProgressBar.get())
        if (auto* bar = object->GetComponent<zdr::ProgressBar>()) bar->RestoreVariables();
}

void MotherWakeSleepBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("TargetAnimation", TargetAnimation);
    r.Field("TargetMother", TargetMother);
    r.Field("TargetGrumbold", TargetGrumbold);
    r.Field("TargetItem", TargetItem);
    r.Field("TargetSequenceIndex", TargetSequenceIndex);
    r.Field("ProgressBar", ProgressBar);
}

}  // namespace zdr
