#pragma once
#include "engine/resources/Texture.h"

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
    // The item's surprise for the pawn (an untricked item seen from afar);
    // false when there is none to play.
    static bool PlaySurpriseAnimation(Item* item, Pawn* pawn);
    // The pawn's controller plays a use (a single animation or a sequence).
    static bool OwnerIsPlayingUse(Pawn* pawn);
    // The angry bubble of an alerter; none for other items.
    static engine::TexturePtr AlerterMadIcon(Item* item);
    // The resume rules of an urgent action's end.
    static bool SkipAction(Item* item);
    // Takes the item's one-off "go on with the next action" mark (not while
    // the marbles rule holds).
    static bool TakeGoNextAction(Item* item, bool marblesNextAction);
    static bool LinkedTrickIsTricked(Item* item);
};

}  // namespace zdr
