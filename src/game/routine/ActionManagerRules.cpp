// The rules StartNextAction applies before the next routine action starts.
// Several belong to the named objects of particular levels; each one does
// nothing where its item or character is missing.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/items/TrickItem.h"
#include "game/world/IItemKid.h"
#include "game/core/IGameInfo.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/routine/RoutineCharacter.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {
namespace {

// A missing sequence counts as empty, so callers need no null test of their own.
bool HasElements(const PawnSequence& s) { return s && !s->empty(); }

// Takes the getter as a member pointer so one null check on the current game serves each
// character; the callers then test only the pawn.
Pawn* LevelPawn(Pawn* (IGameInfo::*get)() const) {
    IGameInfo* game = IGameInfo::Current();
    return game ? (game->*get)() : nullptr;
}

}  // namespace

// The order of the rules matters. The local i keeps the index as it was on entry, while rules 4, 6
// and 7 move ActiveActionIndex itself. Rules up to 5 look back from i; rules 6 to 8 read the
// member again, so they see the jumps made before them.
void ActionManager::ApplyStartRules() {
    const int i = ActiveActionIndex;
    Pawn* grumbold = LevelPawn(&IGameInfo::GetGrumbold);
    RoutineCharacter* g = RoutineCharacter::Of(grumbold);

    // 1. Final positions, read from Grumbold's own routine.
    if (i - 1 >= 0 && g) {
        // Position i - 1 is looked up in two lists: hisItem comes from Grumbold's manager, whereas
        // ItemOfAction(i - 1) is this manager's own. They are the same item only when both
        // routines hold it at that position.
        auto* his = dynamic_cast<zdr::ActionManager*>(grumbold->GetActionManager());
        Item* hisItem = his ? his->ItemOfAction(i - 1) : nullptr;
        if (!g->GetNormalPosAux() && hisItem && hisItem->UseFinalPositionsInBeginning)
            g->CheckFinalPosition(ItemOfAction(i - 1));
        // Unlike the check above, this one ignores NormalPosAux. The flag holds back the first
        // check for a single pass, because it is cleared right after.
        if (hisItem && hisItem->Named().ChecksFinalPositionsAfterUse()) g->CheckFinalPosition(ItemOfAction(i - 1));
        g->SetNormalPosAux(false);
    }

    // 2. The kid's and Zorna's rules.
    ApplyKidRules();
    ApplyZornaRules();

    // 3. Watering can.
    if (RemoveWateringCan && i == 2) {
        // Raised before the removal, so the flag is already set while RemoveActionByItem runs.
        RemoveNow = true;
        RemoveActionByItem(ItemOfAction(1));
    }

    // 4. Gramophone.
    if (Item* two = ItemOfAction(i - 2); i - 2 > 0 && two && two->NextActionAfterGramaphoneTricked) {
        // Cleared so that the jump happens once. With i = 3 the flagged item sits at index 1, and
        // the index goes on to 4, passing over action 3. An item at index 0 never triggers this,
        // since i - 2 must be above 0.
        two->NextActionAfterGramaphoneTricked = false;
        ++ActiveActionIndex;
    }

    // 5. What the last action hid is shown again.
    if (Item* last = ItemOfAction(i - 1)) {
        // Still counted from i, so a jump in rule 4 does not change which item is shown again.
        if (last->HideDuringGrumAnimation) last->SetObjectHidden(false);
        if (Item* hidden = last->HideObjectDuringAnimation.get()) hidden->SetObjectHidden(false);
    }

    // 6. An item that sends his routine back to its start (the iron).
    if (Item* item = ItemOfAction(ActiveActionIndex); item && item->Named().SendsRoutineBack(*item, ActiveActionIndex))
        ActiveActionIndex = ActionStartIndex;

    // 7. One-shot actions.
    const int p = GetLastActiveIndex(ActiveActionIndex);
    if (RoutineActionUse* last = ActionAt(p); last && last->RemoveActionAfterUse) {
        RemoveActionByIndex(p);
        // Removal moves the following actions down by one, so index p now holds the next action.
        // With five actions, removing p = 1 leaves the index at 1; removing p = 4 leaves four
        // actions, and the index goes back to 0.
        ActiveActionIndex = p < static_cast<int>(Actions.size()) ? p : 0;
    }

    // 8. He watches for Pranko again after an item that let him ignore him.
    if (Item* last = ItemOfAction(GetLastActiveIndex(ActiveActionIndex)); last && last->IgnorePrankoWhenUse && g)
        g->SetIgnorePranko(false);
}

// The item of the current action picks the rule, and the owner decides whether it applies, so the
// same item can mean nothing in another character's routine. Without an item the rule is None and
// only ContAux changes.
void ActionManager::ApplyKidRules() {
    const int i = ActiveActionIndex;
    Item* c = ItemOfAction(i);
    const KidRule rule = c ? c->Named().KidRuleAt() : KidRule::None;
    Pawn* grumbold = LevelPawn(&IGameInfo::GetGrumbold);
    RoutineCharacter* g = RoutineCharacter::Of(grumbold);
    // The kid is reached through Grumbold even when this manager belongs to Zorna.
    IItemKid* kid = g ? IItemKid::Of(g->GetKid()) : nullptr;

    if (rule == KidRule::Crying && kid && OwnerIsGrumbold()) kid->RequestCrying();
    // Counts each pass, whatever the rule. From -1, the first pass gives 0 and the Remote rule
    // waits; the second gives 1 and lets it act.
    ++ContAux;
    if (rule == KidRule::Remote && OwnerIsZorna() && ContAux > 0) {
        if (kid) kid->RequestRemote();
        if (Item* next = ItemOfAction(i + 1)) {
            next->SetObjectHidden(true);
            next->SetColliderEnabled(false);
        }
    }
    if (rule == KidRule::Submarine && OwnerIsGrumbold()) {
        // c cannot be null here: a rule other than None is only read from an existing item.
        if (!c->Named().ShowSubmarine(*c)) {
            engine::Log::Warning(gameObject().path(), ": ActionManager: \"", c->name(),
                                 "\" shows the submarine, but no trick item is named \"Submarine\"");
        }
        if (kid) kid->RequestDefault();
    }
    if (rule == KidRule::BeachMat && OwnerIsGrumbold()) {
        // The beach kid is taken from the item of the routine's last action, not from the current
        // one.
        auto* last = dynamic_cast<TrickItem*>(ItemOfAction(static_cast<int>(Actions.size()) - 1));
        TrickItem* beachKid = last ? last->Kid.get() : nullptr;
        if (beachKid && beachKid->AnimController) beachKid->AnimController->PlayLoopingAnimation(beachKid->IdleNormal);
    }
}

// Zorna's own manager handles her held animations and returns. Grumbold's manager steers her from
// his side, and any other owner changes nothing.
void ActionManager::ApplyZornaRules() {
    if (OwnerIsZorna()) {
        ApplyZornaOwnRules();
        return;
    }
    if (!OwnerIsGrumbold()) return;
    Pawn* zorna = LevelPawn(&IGameInfo::GetZorna);
    if (!zorna || !zorna->AnimController) return;
    RoutineCharacter* her = RoutineCharacter::Of(zorna);
    // Reads the animation at the moment of each call, so inside the switch it sees the stand-by
    // animation if that was just started.
    auto now = [zorna] { return PawnAnimationRef::CurrentOf(zorna->AnimController.get()); };
    Item* c = ItemOfAction(ActiveActionIndex);
    Item* p = ItemOfAction(ActiveActionIndex - 1);
    // Reads animationAux when called, so it must follow ZornaInfiniteBehavior, which replaces that
    // reference.
    auto holdAux = [&] {
        if (her) her->HoldAnimation(ZornaSlot::AuxZorna, animationAux.get());
    };

    // Zorna stands by while he plays a use that shows her too.
    if (p && (HasElements(p->GrumboldUseZornaAnimationSequence) || HasElements(p->GrumboldUseTrickedZornaAnimationSequence)))
        zorna->AnimController->PlayLoopingAnimation(zorna->DefaultAnimation);
    switch (c ? c->Named().ZornaRuleAt() : ZornaRule::None) {
        case ZornaRule::StandLeft:
            // A new animation is taken only while the flag is set. If nothing is held, this pass
            // sets the flag and the next one tries; once something is held, the flag drops and
            // later passes reuse it.
            if (animationStandingLeftFlag) animationStandingLeft = now();
            if (animationStandingLeft) {
                animationStandingLeftFlag = false;
                animationStandingLeft.SetInfiniteLoop(false);
            } else {
                animationStandingLeftFlag = true;
            }
            animationStandingUP.SetInfiniteLoop(true);
            animationWC.SetInfiniteLoop(true);
            break;
        case ZornaRule::StandUp:
            // Taken on the first pass only. Each of the three standing rules frees its own
            // animation from endless looping and sets the other two looping.
            if (!animationStandingUPFlag) {
                animationStandingUPFlag = true;
                animationStandingUP = now();
            }
            animationStandingUP.SetInfiniteLoop(false);
            animationStandingLeft.SetInfiniteLoop(true);
            animationWC.SetInfiniteLoop(true);
            break;
        case ZornaRule::WC:
            if (!animationWCFlag) {
                animationWCFlag = true;
                animationWC = now();
            }
            animationWC.SetInfiniteLoop(false);
            animationStandingLeft.SetInfiniteLoop(true);
            animationStandingUP.SetInfiniteLoop(true);
            break;
        case ZornaRule::LoopCurrent:
            ZornaInfiniteBehavior();
            holdAux();
            break;
        case ZornaRule::EndPicnicWait: {
            auto* hers = dynamic_cast<zdr::ActionManager*>(zorna->GetActionManager());
            Item* herItem = hers && hers->ActiveAction ? hers->ActiveAction->Item.get() : nullptr;
            if (herItem && herItem->Named().ZornaOwnRuleAt() == ZornaOwnRule::KeepWorkout) {
                PawnAnimationRef current = now();
                current.SetInfiniteLoop(false);
                // Kept in the slot that ApplyZornaOwnRules reads from her own manager, where
                // KeepWorkoutLoopWaits turns the loop on again.
                if (her) her->HoldAnimation(ZornaSlot::WaitPicnicZorna, current.get());
            }
            break;
        }
        case ZornaRule::CaptainDoor:
            if (p && p->Named().HoldsZornaAtCaptainDoor(*p)) {
                ZornaInfiniteBehavior();
                holdAux();
            }
            break;
        case ZornaRule::None:
            break;
    }
}

// The rule comes from the item of ActiveAction, while LoopHeld is read from the action at
// ActiveActionIndex; the two can differ.
void ActionManager::ApplyZornaOwnRules() {
    RoutineCharacter* her = RoutineCharacter::Of(Owner.get());
    if (!her || !Owner->AnimController) return;
    Item* current = ActiveAction ? ActiveAction->Item.get() : nullptr;
    const ZornaOwnRule rule = current ? current->Named().ZornaOwnRuleAt() : ZornaOwnRule::None;
    const bool keepsWorkout = rule == ZornaOwnRule::KeepWorkout || rule == ZornaOwnRule::KeepWorkoutLoopWaits;
    // OneTime keeps a later pass from overwriting the held workout with whatever is playing by
    // then.
    if (keepsWorkout && !OneTime) {
        OneTime = true;
        her->HoldAnimation(ZornaSlot::WorkoutZorna2, Owner->AnimController->CurrentAnimation);
    }
    if (rule == ZornaOwnRule::KeepWorkoutLoopWaits) {
        if (PawnAnimationInstance* picnic = her->HeldAnimation(ZornaSlot::WaitPicnicZorna)) {
            picnic->InfiniteLoop = true;
            SecondOneTime = false;
        }
        if (PawnAnimationInstance* workout2 = her->HeldAnimation(ZornaSlot::WorkoutZorna2)) workout2->InfiniteLoop = true;
    }
    Item* at = ItemOfAction(ActiveActionIndex);
    if (at && at->Named().ZornaOwnRuleAt() == ZornaOwnRule::LoopHeld)
        if (PawnAnimationInstance* aux = her->HeldAnimation(ZornaSlot::AuxZorna)) aux->InfiniteLoop = true;
}

void ActionManager::ZornaInfiniteBehavior() {
    Pawn* zorna = LevelPawn(&IGameInfo::GetZorna);
    // The old animation gets its loop back before the reference is replaced. If the same one is
    // still playing, the last call wins and it loses the endless loop.
    animationAux.SetInfiniteLoop(true);
    animationAux = PawnAnimationRef::CurrentOf(zorna ? zorna->AnimController.get() : nullptr);
    animationAux.SetInfiniteLoop(false);
}

void ActionManager::LetZornaGoFromHerWait() {
    IGameInfo* game = IGameInfo::Current();
    Pawn* zorna = game ? game->GetZorna() : nullptr;
    if (!zorna || !zorna->AnimController || game->GetFlagAux()) return;
    if (ActiveActionIndex < 1 || Actions.empty() || !ItemOfAction(ActiveActionIndex)) return;
    // Tested before the flag is set, so a call made while she plays something else does not use up
    // the one chance FlagAux allows.
    if (!zorna->AnimController->IsPlaying(AnimationState::ZornaWCUse)) return;
    game->SetFlagAux(true);
    animationAux = PawnAnimationRef::CurrentOf(zorna->AnimController.get());
    animationAux.SetInfiniteLoop(false);
}

}  // namespace zdr
