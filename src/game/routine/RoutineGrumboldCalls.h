#pragma once

namespace zdr {

class ActionManager;
class Item;
class Pawn;
class RoutineAction;

// What the routine asks of the characters beyond the pawn's own virtuals:
// Grumbold's and Mother's fields and hooks, the referee's trick camera.
// Each call is harmless for a pawn that is not the character named.
class RoutineGrumboldCalls {
public:
    static Item* FixingItem(Pawn* pawn);
    static void SetFixingItem(Pawn* pawn, Item* tool);
    static void MoveToEmptySpace(Pawn* pawn);
    static void SetPlayingPrankoHit(Pawn* pawn);
    static void CheckPendingAlarm(Pawn* pawn, RoutineAction* nextAction);
    static void CheckSurpriseActionFar(Pawn* pawn, RoutineAction* nextAction);
    static void ToggleHoldCake(Pawn* pawn);
    static void SetHasFifi(Pawn* pawn, bool on);
    static void SetHasSkates(Pawn* pawn, bool on);
    // Grumbold of the level is on his way to hit Pranko.
    static bool MovingToHitPranko();
    // The end of any urgent action lets Grumbold's anger decay again.
    static void OnUrgentActionEnded(ActionManager& manager);
    // The anger held back while he ran to the toilet.
    static void PostponedToiletAnger(Item* item);
    // The referee's trick camera, when the level allows it.
    static void StartTrickCamera();
};

}  // namespace zdr
