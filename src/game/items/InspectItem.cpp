/*
 * Makes the player stand, shows one of two texts and refuses the use; without a changer item the
 * plain text shows.
 */
#include "game/items/InspectItem.h"

#include "game/world/IItemPlayer.h"

namespace zdr {

bool InspectItem::CanPrankoUse(Pawn* pawn) {
    if (IItemPlayer* player = IItemPlayer::Of(pawn)) player->Stand();
    const Item* changer = ItemThatChangesTooltip.get();
    ShowItemTooltip(changer && changer->GotTricked ? DescriptionPrimedString : DescriptionString);
    return false;
}

}  // namespace zdr
