/*
 * Hides the pig from FeedPig until the next animation, and empties the teeth glass at one frame of
 * TakeInventory. PlayAnimation clears TeethAux, so the glass can be emptied once per animation.
 */
#include "game/scripts/Level109Behavior.h"

#include "game/animation/ItemAnimationController.h"
#include "game/routine/ActionManager.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"

namespace zdr {

void Level109Behavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    TeethAux = false;
    // Showing comes before the FeedPig check, so a FeedPig straight after another still ends with
    // the pig hidden.
    if (PigAux) {
        PigAux = false;
        if (Pig) Pig->SetObjectHidden(false);
    }
    if (name == "FeedPig") {
        if (Pig) Pig->SetObjectHidden(true);
        PigAux = true;
    }
}

void Level109Behavior::OnAdvanceFrame(int frameIndex) {
    if (frameIndex != TeethFrame || TeethAux || !Teeth || !Teeth->Tricked || CurrentAnimation != "TakeInventory") return;
    const ActionManager* manager = BehaviorTargets::GrumboldManager();
    // Takes at action indexes 0 and 1 leave the glass alone; from 2 on, the active action's item
    // must also be a teeth glass.
    if (!manager || manager->Actions.empty() || manager->ActiveActionIndex < 2) return;
    const Item* at = manager->ItemOfAction(manager->ActiveActionIndex);
    if (!at || !at->Named().IsTeethGlass()) return;
    if (ItemAnimationController* look = Teeth->AnimController.get())
        look->PlayAnimationDirectly(ItemAnimationState::TeethCupEmpty);
    TeethAux = true;
}

void Level109Behavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Teeth", Teeth);
    r.Field("Pig", Pig);
    r.Field("TeethAux", TeethAux);
    r.Field("PigAux", PigAux);
}

}  // namespace zdr
