#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/animation/AnimationState.h"
#include "game/animation/ItemAnimationState.h"
#include "game/core/PawnRole.h"

namespace zdr {

class IItemPlayer;
class Inventory;
class Item;
class Pawn;
class Zone;

using PawnSequence = std::shared_ptr<std::vector<AnimationState>>;

// What an object must be for the rules of its name to apply; a scene that
// gives the name to anything less is refused by the content check.
enum class NamedCarrier { Item, TrickItem, SearchItem };

// The kid's part when a routine starts the action of a named item: crying
// (the rake), the remote (Zorna's mat), back to standing with the submarine
// shown (the bridge rail), the beach mat's kid looping at rest.
enum class KidRule { None, Crying, Remote, Submarine, BeachMat };

// Zorna's long animations when Grumbold's routine reaches a named item: she
// stands left (the sweets), stands up (the life boat) or waits at the toilet
// (the fishing rod) until he is there, her current animation loops on (the
// tortilla; the captain's door after a held item), or her wait at the picnic
// ends (the pinata).
enum class ZornaRule { None, StandLeft, StandUp, WC, LoopCurrent, CaptainDoor, EndPicnicWait };

// Her own routine reaching a named item: she keeps her workout (the picnic),
// keeps it and loops her waits (the bull's waiting place), or loops the
// animation held for her (the glass).
enum class ZornaOwnRule { None, KeepWorkout, KeepWorkoutLoopWaits, LoopHeld };

// The two halves of the beach's shade rule: an item that depends on the
// shade finds them by these answers.
enum class ShadePart { None, SunShade, DeckChair };

// Where Pranko's use check asks the rules of the item's name.
enum class UseCheckPoint {
    Start,             // after the second-object swap, before any shared rule
    DexterityCarried,  // a search game offered though Pranko carries its object (true: play it)
    BeforePriming,     // past the dexterity games, before the priming ladder
    SourceArrives,     // an unprimed object reaches this item, before its priming item is compared
    SourceMismatch,    // a double-priming object reaches an item that is not its priming item
    SourcePrimed,      // the object in use is primed here
    SelfUnprimed,      // this item waits for priming and Pranko comes empty-handed
    UsedAgain,         // a single-use item tried again (false: refused, but no wrong trick)
    CompoundArrives,   // the compound object reaches a trick item (false: not taken as such)
};

// One use check as the rules see it.
struct UseCheck {
    Item& item;
    Pawn* pranko;
    IItemPlayer* player;
    std::shared_ptr<Inventory> inv;
    Item* src;  // the item the object in use came from, or none
};

// The rules the game keys to one scene-object name ("Mouse", "ValveMain",
// ...). An item finds the rules of its name in `NamedRulesRegistry` the
// first time a shared rule asks; an item whose name has none answers with
// this base, which changes nothing. Each hook gets the item it is asked for.
class NamedRules {
public:
    virtual ~NamedRules() = default;
    virtual NamedCarrier Carrier() const { return NamedCarrier::Item; }

    // ---- Pranko's use check starts: a decision (true: the use is
    // accepted, false: refused, whatever the rules showed) or none (the
    // shared rules go on).
    virtual std::optional<bool> OnUseCheck(UseCheckPoint, UseCheck&) { return std::nullopt; }
    virtual void OnUseAccepted(Item&) {}

    // ---- a use completes.
    virtual void OnUsed(Item&) {}
    // Pranko's use of it completed (after `OnUsed`).
    virtual void OnPrankoUseCompleted(Item&) {}
    // Pranko's trick animation ended with his laugh.
    virtual void OnTrickAnimationEnds(Item&) {}
    // The item keeps its trick state itself: a completed use neither sets
    // nor undoes it.
    virtual bool OwnsTrickState() const { return false; }
    virtual void OnTrickSet(Item&) {}
    // It and its linked item, both tricked, play as one trick.
    virtual void OnLinkedTrickPlayed(Item&) {}
    // Another item's completed trick set this one tricked.
    virtual void OnTrickedByOther(Item&) {}

    // ---- priming. True: the rules moved the use point themselves.
    virtual bool OnPrimeChanged(Item&) { return false; }
    // Grumbold toggled its priming on his use.
    virtual void OnGrumboldToggledPrime(Item&) {}
    // Grumbold primes it: starts, whether he undoes it instead (his
    // routine's start index), his sequence played, the priming ended.
    virtual void OnGrumboldPrimeStarts(Item&) {}
    virtual bool GrumboldPrimeUndoes(const Item&, int /*startIndex*/) const { return false; }
    virtual void OnGrumboldPrimeSequence(Item&) {}
    virtual void OnGrumboldPrimeEnds(Item&) {}

    // ---- Grumbold's use.
    virtual void OnGrumboldUse(Item&) {}
    virtual void OnGrumboldUseDone(Item&) {}
    // Hidden while he uses it though untricked.
    virtual bool HidesUntrickedWhileGrumboldUses() const { return true; }

    // ---- use-sequence choice.
    // His plain use sequence; none: the item's own.
    virtual std::optional<PawnSequence> GrumboldUseSequence(Item&) { return std::nullopt; }
    // True: Grumbold is surprised instead (the item's surprise sequence with
    // its tricked look), a rule that comes after the compound and spoiled ones.
    virtual bool SurprisesInsteadOfUse(Item&) { return false; }
    virtual bool MotherHasSecondUse() const { return false; }
    virtual bool ZornaFallsForTrick() const { return false; }
    // The pawn a trick affects plays the item at once.
    virtual bool AffectedPawnPlaysAtOnce() const { return true; }
    // A trick item chooses `pawn`'s use sequence: before any rung, then at
    // its own trick (past the linked and compound ones), a compound trick,
    // and a plain use. The plain use is a decision (the rules played it: the
    // use's result) or none (the item's plain use plays).
    virtual void OnUseSequenceChoice(Item&, Pawn* /*pawn*/) {}
    virtual void OnOwnTrickPlays(Item&, Pawn* /*pawn*/) {}
    virtual void OnCompoundTrickPlayed(Item&, Pawn* /*pawn*/) {}
    virtual std::optional<bool> OnPlainUse(Item&, Pawn* /*pawn*/) { return std::nullopt; }
    virtual ShadePart Shade() const { return ShadePart::None; }
    // Grumbold's actions on it move to the item another trick activates
    // (that trick's `ActivateItemAfterUsingObject`).
    virtual bool HandsActionsToActivatedItem() const { return false; }
    // A user's sequence reached its `index`-th element (1-based).
    virtual void OnUserSequenceStep(Item&, int /*index*/) {}

    // ---- texts, looks and animation ends.
    virtual std::optional<std::string> NameText(const Item&) const { return std::nullopt; }
    virtual void OnAlerted(Item&) {}
    // One of its own looks played to its end.
    virtual void OnItemAnimationEnds(Item&, ItemAnimationState) {}
    virtual bool StaysOpen() const { return false; }

    // ---- Grumbold's sight, alarms and anger reaction.
    // While he uses it he wakes to movement only (a bed).
    virtual bool WakesToMovementOnly() const { return false; }
    virtual bool AlertsWhileUsed() const { return true; }
    virtual bool NoticedOnEnter() const { return true; }
    virtual bool UrgentAlarm() const { return false; }
    // His anger reaction starts: before the object hidden during his use
    // shows again, then once it shows (before the item's angry look plays).
    virtual void OnAngerStarts(Item&) {}
    virtual void OnGrumboldAngry(Item&) {}
    // Whether his current action stops or restarts after the anger is chosen.
    virtual void OnAngerOutcomeChosen(Item&) {}
    // After his anger at it he turns to the dirt it left (`IsTheDirt`,
    // tricked, in his zone).
    virtual bool AngerEndsAtTheDirt() const { return false; }
    virtual bool IsTheDirt() const { return false; }
    // After his anger, whether his routine moves on from its last action.
    virtual bool TakesNextActionAfterAnger(Item&) { return false; }
    // A linked item's anger that `trick` passes on at the end of his use.
    virtual bool TakesAngerFromLinked(Item& /*self*/, Item& /*trick*/) { return false; }

    // ---- the routine.
    // An urgent run to it waits at the door he left by.
    virtual bool UrgentRunWaitsAtDoor() const { return false; }
    virtual bool RoutineResumesAfterUrgent() const { return false; }
    // Once its linked trick is tricked, the routine skips the next action.
    virtual bool SkipsNextActionWhenLinkedTricked() const { return false; }
    virtual bool ClearsMarblesAfterUrgent() const { return false; }
    virtual void OnActionRemoved(Item&) {}
    // Its removal brings its routine action forward.
    virtual bool MovesUpInRoutine() const { return false; }
    // His final positions are checked again when the action after its use starts.
    virtual bool ChecksFinalPositionsAfterUse() const { return false; }
    // When its action starts at `activeIndex`: whether his routine goes back to its start.
    virtual bool SendsRoutineBack(Item&, int /*activeIndex*/) { return false; }
    // What the kid does when a routine reaches it.
    virtual KidRule KidRuleAt() const { return KidRule::None; }
    // The bridge rail's kid rule brings the submarine up: false when the level has none.
    virtual bool ShowSubmarine(Item&) { return false; }
    // The glass of teeth, which the smallholding empties as he takes it.
    virtual bool IsTeethGlass() const { return false; }
    // The pillows whose trick sends the pool deck's lesson on.
    virtual bool IsDeckPillows() const { return false; }
    // What Zorna does when Grumbold's routine reaches it, and when hers does.
    virtual ZornaRule ZornaRuleAt() const { return ZornaRule::None; }
    virtual ZornaOwnRule ZornaOwnRuleAt() const { return ZornaOwnRule::None; }
    // Just used before the captain's door: whether Zorna's animation loops on there.
    virtual bool HoldsZornaAtCaptainDoor(const Item&) const { return false; }

    // ---- repair. The "when tricked" rules see `Tricked` still set.
    // Before his interrupted action is set to repeat.
    virtual void OnRepairStarts(Item&) {}
    // After `ActivateItemAfterFix`, before the generic flags change.
    virtual void OnRepair(Item&) {}
    // A trick item's own repair, after the item's.
    virtual void OnTrickItemRepaired(Item&) {}
    virtual bool ShowsAgainOnRepair() const { return true; }
    // `TakeOffIronPrimed` took its priming away.
    virtual void OnPrimedTakenOffOnRepair(Item&) {}
    // True: the repair leaves its look as it is.
    virtual bool StopsLooksOnRepair(Item&) { return false; }

    // ---- Pranko's zone change, with the item he last used.
    virtual void OnPrankoChangesZone(Item&, Zone* /*entered*/) {}

    // Primed because the item before it in a priming chain was, with the
    // player whose object did it.
    virtual void OnPrimedByChain(Item&, IItemPlayer*) {}
    // Pranko took the objects of this container.
    virtual void OnObjectsTaken(Item&) {}

    // ---- content: primed by hand rather than by a priming item.
    virtual bool PrimedByHand() const { return false; }
    // Routine actions the rules drop by their fixed place: whose routine, the
    // first index and how many (the content check asks that they exist).
    struct RoutinePlace {
        PawnRole owner;
        int index;
        int count;
    };
    virtual std::vector<RoutinePlace> FixedRoutinePlaces() const { return {}; }
    // How far past its own routine action the rules move the routine on (0:
    // they do not); the content check asks that each of its actions has that
    // many after it.
    virtual int StepsPastItsAction() const { return 0; }
    // What the rules need of the item's fields, for the content check: the
    // field and why it will not do.
    struct FieldProblem {
        const char* field;
        std::string text;
    };
    virtual std::vector<FieldProblem> ContentProblems(const Item&) const { return {}; }

    // The rules of an item without a name of its own: nothing changes.
    static NamedRules& None();
};

}  // namespace zdr
