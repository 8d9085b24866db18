#include "game/items/Rake.h"

#include "game/characters/Grumbold.h"

namespace zdr {

bool Rake::PlayAnimation(Pawn* pawn) {
    if (Tricked && CompoundTricked) return TrickItem::PlayAnimation(pawn);
    if (auto* grumbold = dynamic_cast<zdr::Grumbold*>(pawn)) grumbold->StopCurrentAction();
    return true;
}

}  // namespace zdr
