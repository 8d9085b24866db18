// The rules StartNextAction applies before the next routine action starts.
// Several belong to the named objects of particular levels; each one does
// nothing where its item or character is missing.
#include "engine/core/Log.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/routine/RoutineCharacter.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {
namespace {

bool HasElements(const PawnSequence& s) { return s && !s->empty(); }

Pawn* LevelPawn(Pawn* (IGameInfo::*get)() const) {
    IGameInfo* game = IGameInfo::Current();
    return game ? (game->*get)() : nullptr;
}

}  // namespace

void ActionManager::ApplyStartRules() {
    const int i = ActiveActionIndex;
    Pawn* grumbold = LevelPawn(&IGameInfo::GetGrumbold);
    RoutineCharacter* g = RoutineCharacter::Of(grumbold);

    // 1. Final positions, read from Grumbold's own routine.
    if (i - 1 >= 0 && g) {
        auto* his = dynamic_cast<zdr::ActionManager*>(grumbold->GetActionManager());
        Item* hisItem = his ? his->ItemOfAction(i - 1) : nullptr;
        if (!g->GetNormalPosAux() && hisItem && hisItem->UseFinalPositionsInBeginning)
            g->CheckFinalPosition(ItemOfAction(i - 1));
        if (hisItem && hisItem->Named().ChecksFinalPositionsAfterUse()) g->CheckFinalPosition(ItemOfAction(i - 1));
        g->SetNormalPosAux(false);
    }

    // 2. The kid's and Zorna's rules.
    ApplyKidRules();
    ApplyZornaRules();

    // 3. Watering can.
    if (RemoveWateringCan && i == 2) {
        RemoveNow = true;
        RemoveActionByItem(ItemOfAction(1));
    }

    // 4. Gramophone.
    if (Item* two = ItemOfAction(i - 2); i - 2 > 0 && two && two->NextActionAfterGramaphoneTricked) {
        two->NextActionAfterGramaphoneTricked = false;
        ++ActiveActionIndex;
    }

    // 5. What the last action hid is shown again.
    if (Item* last = ItemOfAction(i - 1)) {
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
        ActiveActionIndex = p < static_cast<int>(Actions.size()) ? p : 0;
    }

    // 8. He watches for Pranko again after an item that let him ignore him.
    if (Item* last = ItemOfAction(GetLastActiveIndex(ActiveActionIndex)); last && last->IgnorePrankoWhenUse && g)
        g->SetIgnorePranko(false);
}

void ActionManager::ApplyKidRules() {
    // No kid plays in our levels yet: of its rules only the count is kept,
    // and a routine naming the kid's items says once that they go unplayed.
    ++ContAux;
    Item* c = ItemOfAction(ActiveActionIndex);
    if (kidRulesReported_ || !c) return;
    if (!c->Named().HasKidRule()) return;
    kidRulesReported_ = true;
    engine::Log::Warning(gameObject().path(), ": ActionManager: the kid's rule for \"", c->name(),
                         "\" is skipped: the level has no kid");
}

void ActionManager::ApplyZornaRules() {
    if (!OwnerIsGrumbold()) return;
    Pawn* zorna = LevelPawn(&IGameInfo::GetZorna);
    if (!zorna || !zorna->AnimController) return;
    // Zorna stands by while he plays a use that shows her too.
    if (Item* last = ItemOfAction(ActiveActionIndex - 1);
        last && (HasElements(last->GrumboldUseZornaAnimationSequence) ||
                 HasElements(last->GrumboldUseTrickedZornaAnimationSequence)))
        zorna->AnimController->PlayLoopingAnimation(zorna->DefaultAnimation);
}

}  // namespace zdr
