#include "game/items/TrickItem.h"

#include "game/characters/IGameInfo.h"
#include "game/characters/Pawn.h"

namespace zdr {

void TrickItem::OnTrickDone(zdr::Grumbold*) {
    if (AlreadyTricked) return;
    AlreadyTricked = true;
    if (IGameInfo* game = IGameInfo::Current()) game->TrickDone(GetTrickScore());
}

void TrickItem::InternalUse() {
    Item::InternalUse();
    Tricked = true;
    FuckedUp = false;
}

void TrickItem::TryFix() {
    if (CanFix) {
        Fix();
        return;
    }
    IGameInfo* game = IGameInfo::Current();
    Pawn* grumbold = game ? game->GetGrumbold() : nullptr;
    if (FixingItem && grumbold && !grumbold->IsCarryingTool()) {
        grumbold->RunToFixingItem(FixingItem.get(), GetTrickedItemToFix());
        return;
    }
    FuckedUp = true;
}

void TrickItem::Reflect(engine::Reflector& r) {
    Item::Reflect(r);
    r.Field("Neutral", Neutral);
    r.Field("Compound", Compound);
    r.Field("IsBed", IsBed);
    r.Field("DependsOn", DependsOn);
    r.Field("UseDependsOnWhenTricked", UseDependsOnWhenTricked);
    r.Field("RemoveFromRoutineAfterFirstUse", RemoveFromRoutineAfterFirstUse);
    r.Field("CauseSicknessWhenTricked", CauseSicknessWhenTricked);
    r.Field("RushToToiletWhenTricked", RushToToiletWhenTricked);
    r.Field("FuckedUp", FuckedUp);
}

}  // namespace zdr
