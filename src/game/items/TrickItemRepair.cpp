/*
 * Settles an item's fate after a trick: repaired at once, handed to Grumbold with a run for the
 * tool, or left spoiled.
 */
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/items/TrickItem.h"

namespace zdr {

void TrickItem::TryFix() {
    if (CanFix) {
        Fix();
        return;
    }
    if (FixingItem) {
        IGameInfo* game = IGameInfo::Current();
        Pawn* grumbold = game ? game->GetGrumbold() : nullptr;
        // Without Grumbold, or while he already carries a tool, no run starts.
        if (grumbold && !grumbold->IsCarryingTool())
            grumbold->RunToFixingItem(FixingItem.get(), GetTrickedItemToFix());
        else
            FuckedUp = true;
        return;
    }
    FuckedUp = true;
}

}  // namespace zdr
