/*
 * A click makes the player stand and shows the description; false refuses the use.
 */
#include "game/items/GroundItem.h"

#include "game/world/IItemPlayer.h"

namespace zdr {

bool GroundItem::CanPrankoUse(Pawn* pawn) {
    if (IItemPlayer* player = IItemPlayer::Of(pawn)) player->Stand();
    ShowItemTooltip(DescriptionString);
    return false;
}

}  // namespace zdr
