#include "game/characters/IGameInfo.h"
#include "game/characters/Pawn.h"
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
        if (grumbold && !grumbold->IsCarryingTool())
            grumbold->RunToFixingItem(FixingItem.get(), GetTrickedItemToFix());
        else
            FuckedUp = true;
        return;
    }
    FuckedUp = true;
}

}  // namespace zdr
