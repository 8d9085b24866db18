#include "game/items/GroundItem.h"

#include "game/characters/Pranko.h"

namespace zdr {

bool GroundItem::CanPrankoUse(Pawn* pawn) {
    if (auto* pranko = dynamic_cast<zdr::Pranko*>(pawn)) pranko->Stand();
    ShowItemTooltip(DescriptionString);
    return false;
}

}  // namespace zdr
