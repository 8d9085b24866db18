// The repair of a prepared item and the looks Grumbold's anger asks for.
#include "engine/core/Reflect.h"
#include "game/animation/ItemAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/world/NamedRules.h"

namespace zdr {
namespace {

// Clears the flag directly instead of calling Fix, so no repair rules run and no further items are
// followed. Two items that name each other therefore cannot send a repair round in circles.
void Untrick(Item* item) {
    if (!item) return;
    item->Tricked = false;
    if (item->AnimController) item->AnimController->SwitchToStandAnimation();
}

}  // namespace

// Tells Grumbold and the named rules first, then clears the trick, and changes use flags and texts
// last. Without a current game there is no Grumbold to tell, but the item is still repaired.
void Item::Fix() {
    IGameInfo* game = IGameInfo::Current();
    Pawn* grumbold = game ? game->GetGrumbold() : nullptr;
    NamedRules& named = Named();
    // The "when tricked" rules below all look before `Tricked` is cleared.
    if (grumbold) grumbold->OnItemRepaired(this, false);
    named.OnRepairStarts(*this);
    // A second report on top of the one above: a tricked item with this flag set calls
    // OnItemRepaired first with false, then with true. The rules' start hook runs between the two.
    if (grumbold && RestartCurrentActionAfterTricked && Tricked) grumbold->OnItemRepaired(this, true);
    if (Item* activate = ActivateItemAfterFix.get()) {
        // Both the item and its game object are switched on, since either may have been off.
        activate->SetEnabled(true);
        activate->gameObject().SetActive(true);
    }
    named.OnRepair(*this);
    // Must stay ahead of the BlockAfterFix step. With both flags set, UseOnce goes to false here
    // and to true there, so the block wins.
    if (UseItemMultipleTimes) UseOnce = false;
    // Has to run while Tricked still holds the old value; one line later the condition could not
    // be met. The linked item is touched only if it is tricked as well.
    if (FixItemTrickLinked && Tricked && LinkedItemTrick && LinkedItemTrick->Tricked) Untrick(LinkedItemTrick.get());
    Tricked = false;
    // Unlike the linked case, this asks neither whether this item was tricked nor whether the
    // other one is, so the other item is sent to its stand animation either way. An empty
    // reference is passed over.
    if (FixItemTrick) Untrick(FixItemTrick.get());
    if (BlockAfterFix) {
        CanUndoTrick = false;
        UseOnce = true;
    }
    if (UseFixedStrings) {
        // Overwrites the plain texts, so the earlier ones are gone from the item. The getters
        // reach these only when it is neither tricked nor primed; an item still primed after its
        // repair goes on showing its primed texts.
        NameString = NameFixedString;
        WithString = WithFixedString;
        DescriptionString = DescriptionFixedString;
    }
}

void Item::ShowObjects() {
    for (const auto& child : ChildRenderers)
        if (child) child->SetActive(true);
}

// The flag alone is not enough: a state of NONE means no angry look was chosen, and the current
// animation is left running.
void Item::ChangeAnimationWhenAngry() {
    if (ChangeItemAnimationWhenAngry && AnimController && ItemAnimationWhenAngry != ItemAnimationState::NONE)
        AnimController->PlayAnimationDirectly(ItemAnimationWhenAngry);
}

// Pairs each member with the name the reflector knows it by, so renaming a string is a change to
// that outside name even if the member stays. Fix also reads UseFixedStrings and
// UseItemMultipleTimes, which are not handed over here.
void Item::ReflectRepairFields(engine::Reflector& r) {
    r.Field("CanFix", CanFix);
    r.Field("ForceFixOriginal", ForceFixOriginal);
    r.Field("FixDirectly", FixDirectly);
    r.Field("FixWithoutAnimations", FixWithoutAnimations);
    r.Field("UseFixSequence", UseFixSequence);
    r.Field("FixSequence", FixSequence);
    r.Field("CanUndoTrick", CanUndoTrick);
    r.Field("BlockAfterFix", BlockAfterFix);
    r.Field("ReuseAfterFix", ReuseAfterFix);
    r.Field("DontShowOnFix", DontShowOnFix);
    r.Field("RestartCurrentActionAfterTricked", RestartCurrentActionAfterTricked);
    r.Field("ActivateItemAfterFix", ActivateItemAfterFix);
    r.Field("FixItemTrick", FixItemTrick);
    // A flag that lets Fix untrick LinkedItemTrick, whereas FixItemTrick above refers to the item
    // to untrick.
    r.Field("FixItemTrickLinked", FixItemTrickLinked);
    r.Field("ExtraItemAux", ExtraItemAux);
    r.Field("Rabbit206", Rabbit206);
    r.Field("CowBehaviorFlowers", CowBehaviorFlowers);
    r.Field("CowBehaviorCrap", CowBehaviorCrap);
    r.Field("Drawing", Drawing);
    r.Field("CrapBehaviorCow", CrapBehaviorCow);
    r.Field("Throne212Behavior", Throne212Behavior);
    r.Field("ExtraItem", ExtraItem);
    r.Field("CaptainDoor214", CaptainDoor214);
    r.Field("SecondCaptainDoor214", SecondCaptainDoor214);
    r.Field("ActivateItemAfterUsingObject", ActivateItemAfterUsingObject);
    r.Field("DelayActivateItemAfterUsingObject", DelayActivateItemAfterUsingObject);
    r.Field("DeltaFixLocation", DeltaFixLocation);
    r.Field("AngryWithoutAnimations", AngryWithoutAnimations);
    r.Field("PawnToAffectOnlyWhenLinked", PawnToAffectOnlyWhenLinked);
    r.Field("SandCastleBehavior", SandCastleBehavior);
    r.Field("CauseSlip", CauseSlip);
    r.Field("ShowItemWhenAffected", ShowItemWhenAffected);
    r.Field("ChangeItemAnimationWhenAngry", ChangeItemAnimationWhenAngry);
    r.Field("ItemAnimationWhenAngry", ItemAnimationWhenAngry);
    r.Field("ChangeItemAnimationWhenAffected", ChangeItemAnimationWhenAffected);
    r.Field("ItemAnimationWhenAffected", ItemAnimationWhenAffected);
    r.Field("ExtraCoin206", ExtraCoin206);
    r.Field("ExtraCoin210", ExtraCoin210);
    r.Field("CompoundExtraCoin", CompoundExtraCoin);
    r.Field("PlantCarnivoreExtraAnger", PlantCarnivoreExtraAnger);
    r.Field("ExtraCoinLinkedTrick", ExtraCoinLinkedTrick);
    r.Field("ExtraCoinLinkedTrickToiletBehavior211", ExtraCoinLinkedTrickToiletBehavior211);
    r.Field("ExtraCoinAngerAmount", ExtraCoinAngerAmount);
    r.Field("PlayAngryAnimationAfterGoingToiletZDR2", PlayAngryAnimationAfterGoingToiletZDR2);
    r.Field("LinkedTrickRushToilet", LinkedTrickRushToilet);
    r.Field("LinkedTrickRushToiletTarget", LinkedTrickRushToiletTarget);
    r.Field("UseFinalPositionsInBeginning", UseFinalPositionsInBeginning);
    r.Field("NextActionAfterGramaphoneTricked", NextActionAfterGramaphoneTricked);
    r.Field("ChangeIronRoutine", ChangeIronRoutine);
    r.Field("ChangeIronRoutineLastPath", ChangeIronRoutineLastPath);
    r.Field("SkipAction", SkipAction);
    r.Field("GoNextAction", GoNextAction);
}

}  // namespace zdr
