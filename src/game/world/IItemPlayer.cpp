/*
 * Finds the role interface, if there is one, behind a plain Pawn pointer.
 */
#include "game/world/IItemPlayer.h"

#include "game/world/Pawn.h"
#include "game/world/IItemCompanion.h"
#include "game/world/IItemKid.h"
#include "game/world/IItemNeighbour.h"

namespace zdr {

// The cast gives null for a null pawn or one without the interface, so callers must test the
// result.
IItemPlayer* IItemPlayer::Of(Pawn* pawn) { return dynamic_cast<IItemPlayer*>(pawn); }
const IItemPlayer* IItemPlayer::Of(const Pawn* pawn) { return dynamic_cast<const IItemPlayer*>(pawn); }
IItemNeighbour* IItemNeighbour::Of(Pawn* pawn) { return dynamic_cast<IItemNeighbour*>(pawn); }
IItemCompanion* IItemCompanion::Of(Pawn* pawn) { return dynamic_cast<IItemCompanion*>(pawn); }
IItemKid* IItemKid::Of(Pawn* pawn) { return dynamic_cast<IItemKid*>(pawn); }

}  // namespace zdr
