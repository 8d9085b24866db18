/*
 * Decides whether Grumbold or Mother has caught Pranko and tells the game. Both checks fetch the
 * characters from the game instead of using `this`, return false if one is missing, and pass
 * through CanCatch first. Grumbold's catch is reported once, while Mother's has extra conditions
 * and no such latch.
 */
#include <cmath>

#include "common/Helpers.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/world/WorldHelpers.h"

namespace zdr {
namespace {

// A pawn without a controller counts as not blocking.
bool PlaysBlocking(const Pawn& p) { return p.AnimController && p.AnimController->IsPlayingBlockingAnimation(); }

}  // namespace

bool Pawn::CanCatch(const Pawn& pranko, const Pawn& watcher) {
    // The null test matters: two pawns without a zone would otherwise compare as equal.
    if (!pranko.Zone || pranko.Zone != watcher.Zone) return false;
    if (pranko.IsWarping || watcher.IsWarping || watcher.IgnoresPranko() || pranko.IsHiding()) return false;
    if (PlaysBlocking(watcher) || watcher.IsSleeping || PlaysBlocking(pranko)) return false;
    if (pranko.DonePassingToOtherZone || watcher.PassingComplexMove || pranko.PassingComplexMove) return false;
    return true;
}

bool Pawn::HasNeighborCaughtPranko() {
    IGameInfo* game = IGameInfo::Current();
    Pawn* pranko = game ? game->GetPranko() : nullptr;
    Pawn* grumbold = game ? game->GetGrumbold() : nullptr;
    if (!pranko || !grumbold || !CanCatch(*pranko, *grumbold)) return false;
    // GotCaught is set before the report, so a repeated check returns true without reporting
    // again.
    if (!game->GetGotCaught()) {
        game->SetGotCaught(true);
        game->OnNeighborCaughtPranko();
    }
    return true;
}

bool Pawn::HasMotherCaughtPranko() {
    IGameInfo* game = IGameInfo::Current();
    Pawn* pranko = game ? game->GetPranko() : nullptr;
    Pawn* mother = game ? game->GetMother() : nullptr;
    if (!pranko || !mother || !CanCatch(*pranko, *mother)) return false;
    // Off his floor line (at a back door, on stairs) Mother does not see him.
    if (std::abs(pranko->position().y - WorldHelpers::GetDefaultZoneY(pranko)) >= ZoneYThreshold) return false;
    if (mother->DonePassingToOtherZone) return false;
    game->OnMotherCaughtPranko();
    return true;
}

}  // namespace zdr
