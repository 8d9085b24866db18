/*
 * Finds a pawn's item-player or item-neighbour side by dynamic_cast, so a null pawn or one without
 * that interface gives null.
 */
#include "game/items/IItemPlayer.h"

#include "game/characters/Pawn.h"
#include "game/items/IItemNeighbour.h"

namespace zdr {

IItemPlayer* IItemPlayer::Of(Pawn* pawn) { return dynamic_cast<IItemPlayer*>(pawn); }
const IItemPlayer* IItemPlayer::Of(const Pawn* pawn) { return dynamic_cast<const IItemPlayer*>(pawn); }
IItemNeighbour* IItemNeighbour::Of(Pawn* pawn) { return dynamic_cast<IItemNeighbour*>(pawn); }

}  // namespace zdr
