/*
 * Runs the harpoon through a cycle of flags. Update primes it when the launch pad is tricked;
 * PlayAnimation then hides it at Fifi's shot, shows it tricked at WaitInFear, and ends the cycle
 * at the animation after FixMid. OneTime keeps Update from priming it twice within a cycle.
 */
#include "game/scripts/Level206Behavior.h"

#include "game/animation/ItemAnimationController.h"
#include "game/items/SearchItem.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"

namespace zdr {

void Level206Behavior::Update() {
    if (!LaunchPad || !LaunchPad->Tricked || OneTime) return;
    OneTime = true;
    if (SearchItem* harpoon = FifiHarpoon.get()) {
        harpoon->PrimedAnimation = ItemAnimationState::N2TrickItemExtra1;
        BehaviorTargets::SetDepth(harpoon, GUIDepth::LevelFence);
    }
    FifiTricked = true;
}

void Level206Behavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    SearchItem* harpoon = FifiHarpoon.get();
    // Later stages are tested before the ones that lead to them. If this test came after the
    // FixMid one, FixLaunchPad1 would be set and used in the same call, and OneTime would be
    // cleared as the repair begins instead of after it.
    if (FixLaunchPad1) {
        FixLaunchPad1 = false;
        OneTime = false;
    }
    if (FifiTricked1 && name == "WaitInFear") {
        FifiTricked1 = false;
        if (harpoon) {
            harpoon->PrimedAnimation = ItemAnimationState::N2TrickItemIdleTricked;
            harpoon->SetObjectHidden(false);
            if (harpoon->AnimController) harpoon->AnimController->PlayAnimationDirectly(harpoon->PrimedAnimation);
        }
        // Set even without a harpoon, so the cycle still reaches the repair.
        FixLaunchPad = true;
    }
    if (FixLaunchPad && name == "FixMid") {
        FixLaunchPad = false;
        FixLaunchPad1 = true;
    }
    if (FifiTricked && (name == "FifiFire" || name == "FifiFireManip")) {
        BehaviorTargets::SetDepth(harpoon, GUIDepth::Items);
        FifiTricked = false;
        if (harpoon) harpoon->SetObjectHidden(true);
        FifiTricked1 = true;
    }
}

void Level206Behavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("LaunchPad", LaunchPad);
    r.Field("FifiHarpoon", FifiHarpoon);
    r.Field("OneTime", OneTime);
    r.Field("FifiTricked", FifiTricked);
    r.Field("FifiTricked1", FifiTricked1);
    r.Field("FixLaunchPad", FixLaunchPad);
    r.Field("FixLaunchPad1", FixLaunchPad1);
}

}  // namespace zdr
