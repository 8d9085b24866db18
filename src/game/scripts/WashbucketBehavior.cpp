/*
 * Matches each animation name against three configurable states and changes the bucket, the cloth
 * or the shower's animations to suit. The branches are exclusive, so if two fields hold the same
 * state the earlier one wins.
 */
#include "game/scripts/WashbucketBehavior.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/animation/StateName.h"
#include "game/items/TrickItem.h"
#include "game/scripts/BehaviorTargets.h"

namespace zdr {

void WashbucketBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (name == StateNameView(BucketAnimation)) {
        // Only this branch tests enabled(), so switching it off here does not stop the cloth and
        // end branches.
        if (!enabled()) return;
        SetEnabled(false);
        BehaviorTargets::SetActive(Washbucket.get(), true);
        if (Shower) Shower->GrumboldPrimeAnimation = Shower->GrumboldUseAnimation;
    } else if (name == StateNameView(ClothAnimation)) {
        BehaviorTargets::SetActive(Cloth.get(), true);
    } else if (name == StateNameView(EndAnimation)) {
        // Assigns a new list instead of editing the old one, which leaves other holders of that
        // list unaffected.
        if (Shower)
            Shower->ZornaUseAnimation = std::make_shared<std::vector<AnimationState>>(
                std::vector<AnimationState>{AnimationState::ZornaShipShowerEnter, AnimationState::ZornaShipShowerIdle});
    }
}

void WashbucketBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Washbucket", Washbucket);
    r.Field("Cloth", Cloth);
    r.Field("Shower", Shower);
    r.Field("BucketAnimation", BucketAnimation);
    r.Field("ClothAnimation", ClothAnimation);
    r.Field("EndAnimation", EndAnimation);
}

}  // namespace zdr
