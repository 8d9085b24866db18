#pragma once

namespace zdr {

class Item;
class Pawn;

// The item rules the routine leans on, in one place.
class RoutineItemCalls {
public:
    static bool IsAtUseRange(Item* item, Pawn* pawn);
    // The pawn uses the item (its use animation plays); false when refused.
    static bool Use(Item* item, Pawn* pawn);
    static void LoadGrumboldAnimations(Item* item);
    static void UnloadGrumboldAnimations(Item* item);
    // The pawn plays the item's surprise sequence (walking left).
    static void PlaySurpriseSequenceLeft(Item* item, Pawn* pawn);
};

}  // namespace zdr
