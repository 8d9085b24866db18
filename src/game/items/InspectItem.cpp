#include "game/items/InspectItem.h"

#include "game/characters/Pranko.h"

namespace zdr {

bool InspectItem::CanPrankoUse(Pawn* pawn) {
    if (auto* pranko = dynamic_cast<zdr::Pranko*>(pawn)) pranko->Stand();
    const Item* changer = ItemThatChangesTooltip.get();
    ShowItemTooltip(changer && changer->GotTricked ? DescriptionPrimedString : DescriptionString);
    return false;
}

}  // namespace zdr
