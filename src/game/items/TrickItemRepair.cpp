#include "game/core/IGameInfo.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/InventoryType.h"
#include "game/world/NamedRules.h"
#include "game/world/Pawn.h"
#include "game/items/TrickItem.h"

namespace zdr {

void TrickItem::TryFix() {
    if (CanFix) {
        Fix();
    } else if (FixingItem) {
        IGameInfo* game = IGameInfo::Current();
        Pawn* grumbold = game ? game->GetGrumbold() : nullptr;
        if (grumbold && !grumbold->IsCarryingTool())
            grumbold->RunToFixingItem(FixingItem.get(), GetTrickedItemToFix());
        else
            FuckedUp = true;
    } else {
        FuckedUp = true;
    }
    // Whatever became of this item, the one it set tricked counts as fallen for.
    if (LetUntrickTrickedItem)
        if (Item* other = SetTrickedOnItem.get()) {
            other->Tricked = false;
            other->GotTricked = true;
        }
}

void TrickItem::Fix() {
    Item::Fix();
    NamedRules& named = Named();
    named.OnTrickItemRepaired(*this);
    if (BlockValveAfterFix) {
        // The balloon no later level hands out keeps its looks and texts; the
        // block itself also refuses the balloon of the older levels.
        RequiredInventory = InventoryType::IT_Balloon;
        RefusesEveryObject = true;
        ChangeMouseOverAfterTrick = true;
    }
    if (FixAll) {
        Tricked = false;
        Primed = false;
        IsUsing = false;
        NextActionAfterGramaphoneTricked = true;
    }
    if (IsAway()) return;
    SetTrickedObjectHidden(true);
    IGameInfo* game = IGameInfo::Current();
    IItemNeighbour* grumbold = IItemNeighbour::Of(game ? game->GetGrumbold() : nullptr);
    const bool toolInHand = grumbold && grumbold->GetFixingItem() == this;
    if (!toolInHand && !DontShowOnFix && named.ShowsAgainOnRepair()) SetObjectHidden(false);
    if (TakeOffIronPrimed) {
        Primed = false;
        ChangeIronRoutineLastPath = true;
        ChangeIronRoutine = true;
        named.OnPrimedTakenOffOnRepair(*this);
    }
    if (named.StopsLooksOnRepair(*this)) return;
    if (Primed)
        PlayPrimedLook();
    else
        ReturnToIdleAnimation();
}

}  // namespace zdr
