#pragma once

namespace zdr {

class Item;
class Pawn;

// What the referee asks of its cast beyond the pawn: Pranko's sneaking,
// freeze and finish, Grumbold's cake and anger count, the routine's current
// action, an item's primed state. Kept apart so the referee reads as its
// rules do.
class GameInfoCast {
public:
    static bool IsSneaking(Pawn& pranko);
    static bool HasCurrentAction(Pawn& watcher);
    static Item* CurrentActionItem(Pawn& watcher);
    static void DropCake(Pawn& grumbold);
    // Freezes him, locks his input and ends the HUD's descriptions.
    static void StopPranko(Pawn& pranko);
    static void PlayFinishAnimation(Pawn& pranko);
    static void PlayTrickDone(Pawn& pranko);
    static int AngryCountTicks(Pawn& grumbold);
    static void TogglePrimed(Item& item);
};

}  // namespace zdr
