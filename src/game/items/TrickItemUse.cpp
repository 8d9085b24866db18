// A trick item in use: Pranko prepares it, a pawn falls for it (the
// sequence ladder), and the trick is counted once.
#include <optional>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/animation/AnimationRoutineLink.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/IItemPlayer.h"
#include "game/world/NamedRules.h"
#include "game/items/TrickItem.h"
#include "game/nav/Zone.h"

namespace zdr {
namespace {

// A null pointer and an empty list both count as having no sequence, so callers may test either
// case with this one call.
bool HasElements(const PawnSequence& s) { return s && !s->empty(); }

template <class T>
void RemoveFrom(std::vector<engine::Ref<T>>& list, const Item* item) {
    // Matches by identity and drops every entry that resolves to this item, so a duplicate
    // registration goes too.
    std::erase_if(list, [item](const engine::Ref<T>& r) { return r.get() == item; });
}

}  // namespace

// ---- Pranko ----------------------------------------------------------------

bool TrickItem::CanPrankoUse(Pawn* pawn) {
    IItemPlayer* pranko = IItemPlayer::Of(pawn);
    const std::shared_ptr<Inventory> inv = pranko ? pranko->UsedInventory() : nullptr;
    // The compound object is looked at before the base class's own checks. `inv` can only come
    // from `pranko`, so a non-null `inv` is what allows `pranko` to be used unchecked below.
    if (Compound && inv && inv->Type == CompoundRequiredInventory) {
        UseCheck check{*this, pawn, pranko, inv, inv->Item.get()};
        // A rule that gives no answer counts as consent. Only an explicit false sends the object
        // on to the ordinary checks further down.
        if (Named().OnUseCheck(UseCheckPoint::CompoundArrives, check).value_or(true)) {
            CompoundTricked = true;
            // Here the compound mark is taken back at once and `UseOnce` is set instead, but the
            // animation, the loss of the object and the new look still follow.
            if (DontGetAngry) {
                CompoundTricked = false;
                UseOnce = true;
            }
            pranko->PlaySingleAnimation(Animation);
            pranko->RemoveInventory(CompoundRequiredInventory);
            PlayItemAnimation(Tricked ? CompoundDoubleTrickedAnim : CompoundTrickedAnim);
            // The compound object has been dealt with in full, so the answer is false and
            // `Item::CanPrankoUse` is not asked.
            return false;
        }
    }
    // Stands after the compound branch, so a compound object is still accepted while the item is
    // away from home.
    if (IsAway()) return false;
    if (IsBed && IsGrumboldSleeping) {
        ShowItemTooltip(ItemInUseString);
        if (pranko) pranko->PlayCantUseAnimation();
        return false;
    }
    return Item::CanPrankoUse(pawn);
}

// Each of the two objects keeps its own tricked look.
void TrickItem::DoubleRequiredItemsBehavior() {
    if (SecondRequiredInventory == InventoryType::IT_NONE) return;
    Item::DoubleRequiredItemsBehavior();
    // `OnUseAnimationCompleted` shows whatever `IdleTricked` holds, so the swap has to happen
    // before it. A second swap would restore the first look.
    std::swap(IdleTricked, SecondIdleTricked);
}

void TrickItem::OnUseAnimationCompleted() {
    // Leaves before anything has changed: no use is spent and no trick flag is touched.
    if (WrongTrick) return;
    // What was used stays known to the rules below after it is forgotten.
    const std::shared_ptr<Inventory> used = UsedInventory;
    UseItem();
    IItemPlayer* pranko = IItemPlayer::Of(Pranko.get());
    if (used) {
        // An object with `UseCount` 2 drops to 1 and stays with Pranko; the next use brings it to
        // 0 and it is removed, unless `KeepAfterUse` is set. The removal goes by
        // `RequiredInventory`, not by the object itself.
        --used->UseCount;
        if (used->UseCount <= 0 && RequiredInventory != InventoryType::IT_NONE && !KeepAfterUse && pranko)
            pranko->RemoveInventory(RequiredInventory);
        UsedInventory.reset();
    }
    // Hands Pranko a fresh inventory entry that points back to this item. It comes after the
    // removal above, which goes by the same type.
    if (GrabDirectly && pranko && RequiredInventory != InventoryType::IT_NONE) {
        auto object = std::make_shared<Inventory>();
        object->Type = RequiredInventory;
        object->Item = this;
        object->ZDR2Inventory = IsSecondEditionType(RequiredInventory);
        pranko->AddInventory({object});
    }
    if (TrickedObject) {
        SetObjectHidden(true);
        SetTrickedObjectHidden(false);
    }
    if (Item* other = HideOtherObjectDuringPrankoAnim.get()) {
        if (pranko) pranko->SetItemToShowAfterAnim(other);
        other->SetActiveObjectHidden(false);
    }

    NamedRules& named = Named();
    // Using a tricked item again takes the trick back if `CanUndoTrick` allows it. Where the named
    // rules own the trick state, neither branch writes `Tricked` or `GotTricked`, but `OnTrickSet`
    // is still called so that the rules can keep their own account.
    if (CanUndoTrick && Tricked && !named.OwnsTrickState()) {
        Tricked = false;
        if (GetTrickedAtOnce) GotTricked = false;
    } else {
        named.OnTrickSet(*this);
        if (!named.OwnsTrickState()) {
            Tricked = true;
            if (GetTrickedAtOnce) GotTricked = true;
        }
        // The other item's flag is set first, then its rules are told, and only then is its look
        // refreshed, so that both see the new state.
        if (Item* other = ActivateItemTrick.get()) {
            other->Tricked = true;
            if (auto* trick = dynamic_cast<TrickItem*>(other)) {
                other->Named().OnTrickedByOther(*other);
                trick->ReturnToIdleAnimation();
            }
        }
        ActivateAfterUsingObject();
        // Sets the flag alone and leaves the other item's look as it is. `TryFix` clears this flag
        // again when `LetUntrickTrickedItem` is set.
        if (Item* other = SetTrickedOnItem.get()) other->Tricked = true;
    }

    if (Compound && CompoundTricked)
        PlayItemAnimation(CompoundDoubleTrickedAnim);
    else if (!Compound && !Tricked)
        ReturnToIdleAnimation();
    else if (PlayIdleTrickedSequence && IdleTrickedSequence && !IdleTrickedSequence->empty())
        PlayItemSequence(IdleTrickedSequence);
    else
        PlayItemAnimation(IdleTricked);
}

// The trick brings another item: Grumbold's actions on the items whose rules
// hand over go there, hiding it while he uses it, and it comes after its
// delay (the linked trick leaving as it comes) or at once.
void TrickItem::ActivateAfterUsingObject() {
    Item* next = ActivateItemAfterUsingObject.get();
    if (!next) return;
    IGameInfo* game = IGameInfo::Current();
    if (IItemNeighbour* grumbold = IItemNeighbour::Of(game ? game->GetGrumbold() : nullptr))
        grumbold->RetargetRoutine([](const Item& i) { return i.Named().HandsActionsToActivatedItem(); }, next, true);
    // Without a delay the new item appears at once and the linked item is left alone; only the
    // delayed path switches that one off.
    if (DelayActivateItemAfterUsingObject <= 0) {
        next->gameObject().SetActive(true);
        return;
    }
    // Held through a reference and looked up again when the delay ends, since the item may no
    // longer be there by then.
    engine::Ref<Item> comes(next);
    Invoke("ActivateItemAfterUsingObject", DelayActivateItemAfterUsingObject, [this, comes] {
        if (Item* linked = LinkedItemTrick.get()) linked->gameObject().SetActive(false);
        if (Item* item = comes.get()) item->gameObject().SetActive(true);
    });
}

// ---- a pawn falls for it ---------------------------------------------------

bool TrickItem::GrumboldUse(Pawn* pawn) {
    // The base class's answer is kept and returned unchanged; what follows only adjusts looks,
    // flags and the ball.
    const bool result = Item::GrumboldUse(pawn);
    Named().OnGrumboldUseDone(*this);
    if (Item* hide = HideObjectDuringAnimation.get()) {
        hide->SetObjectHidden(true);
        if (auto* trick = dynamic_cast<TrickItem*>(hide)) trick->SetTrickedObjectHidden(true);
    }
    // Once tricked, an item with a `TrickedObject` is already hidden behind it, so that object is
    // the one to hide. Otherwise the item itself is hidden, provided it or its dependency is
    // tricked or its rules ask for it.
    if (HideDuringGrumAnimation) {
        const Item* depends = DependsOn.get();
        if (Tricked && TrickedObject)
            SetTrickedObjectHidden(true);
        else if (Tricked || (depends && depends->Tricked) || Named().HidesUntrickedWhileGrumboldUses())
            SetObjectHidden(true);
    }
    if (DisableColliderAfterUse) {
        SetColliderEnabled(false);
        CanUse = false;
    }
    if (UseAtOtherPlace) {
        // Each use flips the place: from home, the item vanishes and loses its collider; the next
        // use brings both back. Items used at another place never reach the destroy check below,
        // even when tricked.
        if (ShouldReturn) {
            AtHome = !AtHome;
            SetObjectHidden(!AtHome);
            SetColliderEnabled(AtHome);
        }
    } else if (Tricked) {
        CheckDestroyWhenTricked();
    }
    IItemNeighbour* grumbold = IItemNeighbour::Of(pawn);
    if (IsTricked()) {
        // Overwrites the normal looks themselves, so later uses that ask for a normal look get the
        // spoiled one; `Fix` does not put them back.
        if (ForceFuckedUpAnimWhenTricked) {
            IdleNormal = IdleFuckedUp;
            UseNormal = UseFuckedUp;
            PrimedNormal = PrimedFuckedUp;
        }
        if (GiveBowlingBallWhenTricked && grumbold) grumbold->SetHasBowlingBall(true);
    }
    // Runs after the ball is given, so with both toggles set Grumbold ends up without it.
    if (RemoveBowlingBall && grumbold) grumbold->SetHasBowlingBall(false);
    return result;
}

void TrickItem::CheckDestroyWhenTricked() {
    // Nothing is deleted: the item is hidden along with its tricked object and leaves both notice
    // lists of its zone.
    if (!DestroyAfterUseTricked) return;
    SetObjectHidden(true);
    SetTrickedObjectHidden(true);
    // The type needs its namespace here because the member `Zone` hides the plain name.
    if (zdr::Zone* zone = Zone.get()) {
        RemoveFrom(zone->NoticeOnEnterItems, this);
        RemoveFrom(zone->NoticeWhenNearItems, this);
    }
}

void TrickItem::PlayWithCallback(Pawn* pawn, const PawnSequence& sequence) {
    // If nothing can be played the callback is not registered either, so
    // `OnAnimationSequenceCompleted` will not come from this call.
    if (!pawn || !pawn->AnimController || !HasElements(sequence)) return;
    // The sequence may outlast the item, so the callback holds a reference and answers false once
    // the item is gone.
    engine::Ref<TrickItem> self(this);
    pawn->AnimController->PlayAnimationSequence(sequence, [self] {
        TrickItem* item = self.get();
        return item && item->OnAnimationSequenceCompleted();
    });
}

void TrickItem::PlayTrickedAnimation(Pawn* pawn) {
    // A filled sequence wins over the single look and takes the dependant along with its own
    // `UseTricked`.
    if (PlayUseTrickedSequence && UseTrickedSequence && !UseTrickedSequence->empty()) {
        PlayItemSequence(UseTrickedSequence);
        if (auto* dependant = dynamic_cast<TrickItem*>(Dependant.get()); dependant && AnimateDependant)
            dependant->PlayItemAnimation(dependant->UseTricked);
        return;
    }
    if (DontUseOn && DontUseOn.get() != pawn) PlayItemAnimation(UseTricked);
}

void TrickItem::PlayCompanion() {
    TrickItem* companion = DependsOnZDR2.get();
    Item* linked = LinkedItemTrick.get();
    if (!companion || !linked) return;
    // A tricked companion plays its tricked sequence, and one plays its normal sequence if neither
    // it nor the linked item is tricked. If only the linked item is tricked, the companion stays
    // as it is.
    if (companion->Tricked)
        companion->PlayItemSequence(companion->UseTrickedSequence);
    else if (!linked->Tricked)
        companion->PlayItemSequence(companion->UseNormalSequence);
}

void TrickItem::PlayUseAnimation(std::function<bool()> onEnd) {
    // `onEnd` is tied to the sequence; the single look at the bottom does not use it.
    if (PlayUseNormalSequence && UseNormalSequence && !UseNormalSequence->empty()) {
        if (ItemAnimationController* c = AnimController.get()) {
            c->Hidden = false;
            if (onEnd)
                c->PlayAnimationSequence(UseNormalSequence, std::move(onEnd));
            else
                c->PlayAnimationSequence(UseNormalSequence);
        }
        if (auto* dependant = dynamic_cast<TrickItem*>(Dependant.get()); dependant && AnimateDependant)
            dependant->PlayItemAnimation(dependant->UseNormal);
        return;
    }
    PlayItemAnimation(UseNormal);
}

void TrickItem::FindShade() {
    // Cleared first so that nothing found on an earlier use lingers. The first active match of
    // each kind wins, and a missing one leaves its reference null, which switches the shade rule
    // off.
    SunShade = Shezlong = nullptr;
    gameObject().scene().ForEachObject([this](engine::GameObject& g) {
        if (!g.activeInHierarchy()) return;
        auto* t = g.GetComponent<TrickItem>();
        if (!t) return;
        const ShadePart part = t->Named().Shade();
        if (part == ShadePart::SunShade && !SunShade) SunShade = t;
        if (part == ShadePart::DeckChair && !Shezlong) Shezlong = t;
    });
}

bool TrickItem::ShadeRuleApplies() const {
    // Demanding `DependsOn` here is what lets `PlayUnderTheShade` use it unchecked. A tricked
    // shade over a plain chair applies; once the chair is tricked too, the rule no longer holds.
    return DependsOnWhenShadeTricked && DependsOn && SunShade && Shezlong && SunShade->IsTricked() &&
           !Shezlong->IsTricked();
}

// Picks the first rung that fits, so the order of the branches is the priority between tricks. The
// result is false where the pawn's sequence ends in this item's callback, and true where it plays
// through `PlaySequenceOn` without it; `OnPlainUse` decides its own result.
bool TrickItem::PlayAnimation(Pawn* pawn) {
    const PawnRole role = pawn ? pawn->Role() : PawnRole::Other;
    NamedRules& named = Named();
    if (role == PawnRole::Grumbold) named.OnUseSequenceChoice(*this, pawn);
    if (PawnToAffectWhenTricked && UseMotherTrickedAnimation && role == PawnRole::Mother)
        PlaySequenceOn(pawn, GetMotherGrumboldAngryAnimation());
    if (DependsOnWhenShadeTricked) FindShade();
    const bool shade = ShadeRuleApplies();

    // Read once before the ladder, so the choice for Zorna at the end matches the state the use
    // began with.
    const bool tricked = IsTricked();
    const Item* linked = LinkedItemTrick.get();
    // Two tricks prepared together play as one.
    if (linked && linked->IsTricked() && tricked && HasElements(GrumboldUseTrickedLinkedAnimation)) {
        named.OnLinkedTrickPlayed(*this);
        // With the dog's basket set, the linked fall ends in the empty pool.
        if (DogBasketBehavior210 && DogBasketBehavior210->Primed)
            GrumboldUseTrickedLinkedAnimation = std::make_shared<std::vector<AnimationState>>(std::vector<AnimationState>{
                AnimationState::GrumTickle, AnimationState::PoolFallEmpty, AnimationState::PoolLeaveEmpty});
        // Grumbold's linked sequence opens this branch for every role, yet Zorna and Mother play
        // their ordinary tricked sequences.
        switch (role) {
            case PawnRole::Grumbold:
                CurrentAnimationSequence = AnimationSequenceState::GrumboldUseLinkedTricked;
                PlayWithCallback(pawn, GrumboldUseTrickedLinkedAnimation);
                break;
            case PawnRole::Zorna: PlayWithCallback(pawn, ZornaUseTrickedAnimation); break;
            case PawnRole::Mother:
                CurrentAnimationSequence = AnimationSequenceState::MotherUseTricked;
                PlayWithCallback(pawn, MotherUseTrickedAnimation);
                break;
            default: break;
        }
        PlayCompanion();
        // Leaves before the tail of the method, so Zorna's accompanying sequence is not started
        // for a linked trick.
        return false;
    }

    auto* depends = dynamic_cast<TrickItem*>(DependsOn.get());
    // Being tricked is not enough: the dependency must also have been fallen for already.
    const bool dependsFired = DependsOn && DependsOn->Tricked && DependsOn->GotTricked;
    bool result = false;
    if (PlayCustomTrickedSequence && tricked) {
        PlayWithCallback(pawn, role == PawnRole::Zorna ? ZornaCustomTricked : GrumboldCustomTricked);
        PlayTrickedAnimation(pawn);
    } else if (CompoundDone() && tricked) {
        named.OnCompoundTrickPlayed(*this, pawn);
        PlayWithCallback(pawn, role == PawnRole::Zorna ? ZornaCompoundUseTricked : GrumboldCompoundUseTricked);
        PlayTrickedAnimation(pawn);
    } else if (FuckedUp && ShouldPlayGrumboldFuckedUpAnim) {
        // With its own toggle set, the spoiled look outranks the item's trick; without it, being
        // spoiled is only considered further down.
        PlaySequenceOn(pawn, role == PawnRole::Zorna ? ZornaUseFuckedUp : GrumboldUseFuckedUp);
        PlayItemAnimation(UseFuckedUp);
        result = true;
    } else if (role == PawnRole::Grumbold && named.SurprisesInsteadOfUse(*this)) {
        PlayWithCallback(pawn, GetGrumSurpriseAnimation(pawn));
        PlayTrickedAnimation(pawn);
    } else if (Tricked && !UseAtOtherPlace && !Neutral && !WasPriming && !FuckedUp) {
        // Its own trick; a fired dependency is the next rung.
        named.OnOwnTrickPlays(*this, pawn);
        PlayWithCallback(pawn, GetUseTrickedAnimation(pawn));
        PlayTrickedAnimation(pawn);
        PlayCompanion();
    } else if (dependsFired && (!UseDependsOnWhenTricked || Tricked) && !shade) {
        // With `UseDependsOnWhenTricked` off, this is reached even if this item is untricked; with
        // it on, both must be tricked.
        PlayWithCallback(pawn, DependsOn->GetUseTrickedAnimation(pawn));
        PlayTrickedAnimation(pawn);
    } else if (UseDependsOnWhenTricked && Tricked && depends && !shade) {
        // The dependency has not fired yet, so the pawn plays its ordinary use while this item
        // shows its tricked look. A tricked item gets this far only if it is used elsewhere,
        // neutral, was priming or is spoiled.
        PlayWithCallback(pawn, depends->GetUseAnimation(pawn));
        PlayTrickedAnimation(pawn);
    } else if (shade) {
        result = PlayUnderTheShade(pawn);
    } else if (FuckedUp) {
        PlaySequenceOn(pawn, GetUseAnimation(pawn));
        PlayItemAnimation(UseFuckedUp);
        result = true;
    } else if (std::optional<bool> decided = named.OnPlainUse(*this, pawn)) {
        result = *decided;
    } else {
        PlayCompanion();
        PlaySequenceOn(pawn, GetUseAnimation(pawn));
        PlayUseAnimation(nullptr);
        result = true;
    }

    // Zorna plays along when Grumbold uses the item. The normal sequence must exist even if empty,
    // and it is enough for either of the two to have elements.
    if (role == PawnRole::Grumbold && GrumboldUseZornaAnimationSequence &&
        (HasElements(GrumboldUseZornaAnimationSequence) || HasElements(GrumboldUseTrickedZornaAnimationSequence))) {
        if (IGameInfo* game = IGameInfo::Current())
            PlaySequenceOn(game->GetZorna(),
                           tricked ? GrumboldUseTrickedZornaAnimationSequence : GrumboldUseZornaAnimationSequence);
    }
    return result;
}

// Under a set shade with the deck chair still plain, the item plays what it
// depends on: plainly, or that item's trick, which then counts as fallen for.
bool TrickItem::PlayUnderTheShade(Pawn* pawn) {
    Item* depends = DependsOn.get();
    if (!depends->IsTricked()) {
        PlaySequenceOn(pawn, depends->GetUseAnimation(pawn));
        return true;
    }
    PlayWithCallback(pawn, depends->GetUseTrickedAnimation(pawn));
    PlayTrickedAnimation(pawn);
    // Once the shade rule stops applying, this mark lets the dependency count as fired in
    // `PlayAnimation`.
    depends->GotTricked = true;
    return false;
}

bool TrickItem::PlayZornaAnimation(Pawn* zorna) {
    if (IsTricked()) {
        PlayTrickedAnimation(zorna);
    } else {
        engine::Ref<Pawn> who(zorna);
        // Only the untricked look reports its end to Zorna, through a reference that answers false
        // if she is gone.
        PlayUseAnimation([who] {
            Pawn* z = who.get();
            return z && z->OnAnimationSequenceEnded();
        });
    }
    Item::PlayZornaAnimation(zorna);
    return true;
}

bool TrickItem::MotherUse(Pawn* mother) { return Item::MotherUse(mother); }

void TrickItem::OnUseEnded(Pawn* pawn) {
    Item::OnUseEnded(pawn);
    // Pranko is left out because `OnUseAnimationCompleted` chooses the look his trick ends on.
    // Priming and `AnimateAfterUse` also keep the current look.
    if (pawn && pawn->Role() != PawnRole::Pranko && !WasPriming && !AnimateAfterUse) ReturnToIdleAnimation();
}

bool TrickItem::GrumboldUnprime(Pawn* pawn) {
    Item::GrumboldUnprime(pawn);
    ReturnToIdleAnimation();
    return true;
}

// ---- counting --------------------------------------------------------------

void TrickItem::OnTrickDone(Pawn* /*grumbold*/) {
    IGameInfo* game = IGameInfo::Current();
    // Without a game nothing is scored, but the `AlreadyTricked` marks below are still set.
    auto count = [this, game] {
        if (game) game->TrickDone(GetTrickScore());
    };
    Item* linked = LinkedItemTrick.get();
    if (linked && linked != this && Tricked && linked->Tricked) {
        // This item was counted earlier, perhaps alone, so only the partner can still score. If
        // both were counted, nothing happens.
        if (AlreadyTricked) {
            if (linked->AlreadyTricked) return;
            linked->AlreadyTricked = true;
            if (game) game->SetLinkedTrick(false);
            count();
            return;
        }
        AlreadyTricked = true;
        if (!linked->AlreadyTricked) {
            linked->AlreadyTricked = true;
            // One reaction, two tricks.
            if (game) game->SetLinkedTrick(true);
            // Both items are marked but the score is reported once, or twice with
            // `ExtraCoinLinkedTrick`.
            count();
            if (ExtraCoinLinkedTrick) count();
            return;
        }
        if (game) game->SetLinkedTrick(false);
        count();
        return;
    }
    // Reached without a linked partner or while either of the two is untricked; a repeat adds
    // nothing.
    if (AlreadyTricked) return;
    AlreadyTricked = true;
    count();
}

void TrickItem::OnCompoundTrickDone() {
    // Only reads the mark and does not set it, so the order matters: after `OnTrickDone` has
    // counted this item, the compound trick is no longer reported.
    if (AlreadyTricked) return;
    if (IGameInfo* game = IGameInfo::Current()) game->OnCompoundTrickDone();
}

}  // namespace zdr
