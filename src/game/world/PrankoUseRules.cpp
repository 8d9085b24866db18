// Whether Pranko's use of an item may go ahead: which object fits which
// item, priming elsewhere first, locks, single uses and dexterity games.
// A refusal may already have acted (primed something, shown a text).
#include <optional>
#include <utility>

#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/world/Pawn.h"
#include "game/world/IDexterityGame.h"
#include "game/world/IItemPlayer.h"
#include "game/world/Item.h"

namespace zdr {
namespace {

bool Carries(const IItemPlayer* player, InventoryType type) { return player && player->HasInventory(type); }

void Remove(IItemPlayer* player, InventoryType type) {
    if (player) player->RemoveInventory(type);
}

// Always returns false, so a rule can play the refusal and end in one statement.
bool Refuse(IItemPlayer* player) {
    if (player) player->PlayCantUseAnimation();
    return false;
}

}  // namespace

// Runs the rules in order, and the first that applies decides. Special cases, repeated taking and
// dexterity games come first; whatever is left goes to CanPrankoUseObjectRules. True means the use
// goes ahead, and each such result passes through AcceptPrankoUse.
bool Item::CanPrankoUse(Pawn* pawn) {
    // A pawn that isn't a player is replaced by the stored Pranko; player may still be null, which
    // is why it is checked below.
    Pawn* pranko = IItemPlayer::Of(pawn) ? pawn : Pranko.get();
    IItemPlayer* player = IItemPlayer::Of(pranko);
    // The object's type and source are read once, before any rule forgets it.
    const std::shared_ptr<Inventory> inv = player ? player->UsedInventory() : nullptr;
    Item* src = inv ? inv->Item.get() : nullptr;
    NamedRules& named = Named();
    UseCheck check{*this, pranko, player, inv, src};

    CheckDescriptionTooltip();

    // Swapping first lets the later rules compare with RequiredInventory alone. If the item needs
    // A and then B, and B is used, the swap makes B the required one.
    if (inv && SecondRequiredInventory != InventoryType::IT_NONE && inv->Type == SecondRequiredInventory)
        DoubleRequiredItemsBehavior();
    // An empty result means that the named rules have no opinion and the ordinary ones go on.
    if (const std::optional<bool> decided = named.OnUseCheck(UseCheckPoint::Start, check))
        return *decided && AcceptPrankoUse();

    // With empty hands he can't take another of a thing he still carries.
    if (TakeItemMultipleTimes && !inv)
        if (const std::shared_ptr<Inventory> first = FirstInventoryItem(); first && Carries(player, first->Type)) {
            ShowItemTooltip(MultipleItemsString);
            return Refuse(player);
        }

    if (DoNothingWhileBeeingUsed && IsUsing) {
        if (inv && inv->Type == InventoryType::IT_Nail) ShowItemTooltip(NotPrimedTooltip);
        return Refuse(player);
    }

    if (Dexterity && player) {
        const bool unlocked =
            DexterityUnlocker == InventoryType::IT_NONE || (inv && inv->Type == DexterityUnlocker);
        const std::shared_ptr<Inventory> first = FirstInventoryItem();
        // The game for finding something needs an item inside that he doesn't carry yet, unless
        // the named rules allow it. A game under way goes on even if the unlocking object is no
        // longer in use.
        if ((unlocked || player->IsInDexterity()) && !DexterityTrickItem && first &&
            (!Carries(player, first->Type) || named.OnUseCheck(UseCheckPoint::DexterityCarried, check).value_or(false)))
            return RunDexterityGame(pranko, inv, true);
        // The other kind of game performs the trick itself, so it is offered only while the item
        // isn't tricked.
        if (unlocked && DexterityTrickItem && !IsTricked()) return RunDexterityGame(pranko, inv, false);
    }

    // An object is only of use on an item that can be tricked or needs priming.
    if (inv && !IsTrickItem() && !RequirePriming) return Refuse(player);

    if (const std::optional<bool> decided = named.OnUseCheck(UseCheckPoint::BeforePriming, check))
        return *decided && AcceptPrankoUse();

    if (RequirePriming && !Primed && GrumboldUseTogglesPrime) {
        // Using an object too early counts as a wrong trick, while coming with empty hands only
        // makes him shrug or stand.
        if (inv) {
            WrongTrick = true;
            return Refuse(player);
        }
        if (player) ForceWhatsUpAnimWhenNotPrimed ? player->PlayWhatsUp() : player->Stand();
        return false;
    }

    return CanPrankoUseObjectRules(pranko, inv, src);
}

bool Item::CanPrankoUseObjectRules(Pawn* pranko, const std::shared_ptr<Inventory>& inv, Item* src) {
    IItemPlayer* player = IItemPlayer::Of(pranko);
    NamedRules& named = Named();
    UseCheck check{*this, pranko, player, inv, src};
    // True while the object in his hand still needs priming itself. It also blocks the
    // RequiredInventory rule further down, even if the type fits.
    const bool srcUnprimed = src && src->RequirePriming && !src->Primed;

    // Priming the object in use at its own priming item.
    auto primeSource = [&] {
        // Priming is all this use achieves, so the lambda ends with false and the item itself
        // isn't used.
        src->PrankoPrime(pranko);
        if (PrimeOther != ItemAnimationState::NONE)
            if (ItemAnimationController* controller = AnimController.get()) controller->PlayAnimationDirectly(PrimeOther);
        if (player) {
            // What he holds is another thing now: the label of the old one goes, and without a pose of
            // its own for this he stands rather than stay frozen in his run.
            player->ClearTooltip();
            if (!src->PrankoPrimeAnimation || src->PrankoPrimeAnimation->empty()) player->Stand();
        }
        return false;
    };
    if (srcUnprimed && !src->RequirePrimingOnlyWhenTricked) {
        if (BlockWhenUsingPickupItem && player) player->LockInput();
        (void)named.OnUseCheck(UseCheckPoint::SourceArrives, check);
        // The object is at the wrong place, or TrickedItem is set. Only a DoublePrimingItem gets
        // past the refusal, and then the named rules may decide.
        if (src->PrimingItem.get() != this || TrickedItem) {
            if (!src->DoublePrimingItem) {
                TrickedItem = false;
                WrongTrick = true;
                return Refuse(player);
            }
            if (const std::optional<bool> decided = named.OnUseCheck(UseCheckPoint::SourceMismatch, check))
                return *decided && AcceptPrankoUse();
            if (src->PrimingItem.get() != this) return Refuse(player);
            return false;
        }
        (void)named.OnUseCheck(UseCheckPoint::SourcePrimed, check);
        return primeSource();
    }
    // Such an object needs priming only for an item that is already tricked; otherwise the rules
    // below go on.
    if (srcUnprimed && src->RequirePrimingOnlyWhenTricked && IsTricked()) {
        if (src->PrimingItem.get() == this) return primeSource();
        return Refuse(player);
    }

    // Priming this item.
    if (RequirePriming && !Primed && !Dexterity && src) {
        // Priming with a particular type uses that object up, and the use itself is still turned
        // down. Any other object is refused.
        if (PrimeWithInventory != InventoryType::IT_NONE) {
            if (inv && inv->Type == PrimeWithInventory) {
                PrankoPrime(pranko);
                Remove(player, PrimeWithInventory);
                return false;
            }
            return Refuse(player);
        }
        if (PrimingItem) return AcceptPrankoUse();
        return Refuse(player);
    }
    if (RequirePriming && !Primed && !inv && named.PrimedByHand()) {
        if (BlockWhenUsingPickupItem && player) player->LockInput();
        // Unlike the priming above, doing it by hand also lets the use go ahead.
        PrankoPrime(pranko);
        return AcceptPrankoUse();
    }

    if (UseOnce && Used) {
        // With these two equal he gets the plain refusal; otherwise the description is shown and
        // he just stands.
        if (Tricked == GotTricked) {
            Refuse(player);
        } else {
            ShowItemTooltip(GetDescriptionString());
            if (player) player->Stand();
        }
        // Counts as a wrong trick unless the named rules answer false.
        if (named.OnUseCheck(UseCheckPoint::UsedAgain, check).value_or(true)) WrongTrick = true;
        return false;
    }

    if (RequiredInventory != InventoryType::IT_NONE) {
        // A wrong or still unprimed object is refused, and empty hands only make him stand.
        // GrabDirectly skips the requirement altogether.
        if ((!inv || inv->Type != RequiredInventory || srcUnprimed) && !GrabDirectly) {
            if (inv) {
                WrongTrick = true;
                return Refuse(player);
            }
            if (player) player->Stand();
            return false;
        }
    } else if (inv) {
        // Nothing is required here, so bringing an object is itself wrong.
        return Refuse(player);
    }

    if (Locked) {
        if (SearchingItem && TutorialDrawers) {
            if (player) player->Stand();
        } else {
            Refuse(player);
        }
        ShowItemTooltip(GetDescriptionString());
        return false;
    }

    // Doors come last, after the locked case has had its chance to show the description.
    if (IsDoor()) return Refuse(player);
    return AcceptPrankoUse();
}

// Called once to start the game and again after it is done. Until IsDexterityDone is true it
// returns false, so the item isn't used yet; the call after that unlocks the item and accepts.
bool Item::RunDexterityGame(Pawn* pranko, const std::shared_ptr<Inventory>& inv, bool searchGame) {
    IItemPlayer* player = IItemPlayer::Of(pranko);
    if (!player) return false;
    if (!player->IsInDexterity()) {
        // Kept from the first call only, because by the time the game is done the object may no
        // longer be in use, and it is needed below to remove it.
        InvUsed = inv;
        player->SetInDexterity(true);
    }
    if (!player->IsDexterityDone()) {
        if (searchGame && HideInDexterity) SetObjectHidden(true);
        if (PawnAnimationController* controller = pranko->AnimController.get()) {
            if (PlayDexterityAnimationSequence && DexterityAnimationSequence && !DexterityAnimationSequence->empty())
                controller->PlayAnimationSequence(DexterityAnimationSequence);
            else
                controller->PlayLoopingAnimation(DexterityAnimation);
        }
        if (IDexterityGame* game = GetComponent<IDexterityGame>()) game->StartDexterityGame(this);
        return false;
    }
    player->ClearDexterity();
    Locked = false;
    // With a single item to take, the game isn't asked for again and later uses follow the
    // ordinary rules.
    if (TakeItemCount == 1) Dexterity = false;
    // The unlocking object is used up only now, after success, and only if neither keep flag is
    // set.
    if (DexterityUnlocker != InventoryType::IT_NONE && !DexterityKeepItem && !DexterityKeepUseItem && InvUsed)
        Remove(player, InvUsed->Type);
    return AcceptPrankoUse();
}

bool Item::AcceptPrankoUse() {
    if (ChangeMouseOverAfterTrick && !MouseOverAfterTrickIconName.empty()) LoadMouseOverIcon(MouseOverAfterTrickIconName);
    Named().OnUseAccepted(*this);
    // With UseOnce set, a later use is turned down by the Used rule as soon as Used is true.
    if (DontGetAngry) UseOnce = true;
    return true;
}

// Exchanges the whole set of first and second values, so requirement, animation and texts stay
// matched. A second call restores the former order: A, B becomes B, A and then A, B again.
void Item::DoubleRequiredItemsBehavior() {
    if (SecondRequiredInventory == InventoryType::IT_NONE) return;
    std::swap(RequiredInventory, SecondRequiredInventory);
    std::swap(GrumboldUseTrickedAnimation, GrumboldUseSecondTrickedAnimation);
    std::swap(AlreadyTricked, SecondAlreadyTricked);
    std::swap(DescriptionTrickedString, SecondRequiredItemString);
    std::swap(NameTrickedString, NameCompoundString);
}

}  // namespace zdr
