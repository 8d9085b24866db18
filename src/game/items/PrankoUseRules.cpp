/*
 * Decides whether Pranko may use an item now, and carries out what goes with the answer, such as a
 * tooltip or a refusal animation. CanPrankoUse tries its rules in a fixed order and the first one
 * that applies ends the check; what is left goes to ObjectRules. Every true result passes through
 * Accept. False means refused, but also that the request was spent on priming something or on
 * starting a dexterity game. The named rules are asked at set points and can settle the matter
 * early.
 */
#include "game/items/PrankoUseRules.h"

#include <optional>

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

// Returns false whatever the player is, so a rule can end with it in one statement.
bool Refuse(IItemPlayer* player) {
    if (player) player->PlayCantUseAnimation();
    return false;
}

}  // namespace

void PrankoUseRules::Install() {
    // The static object lives until the program ends, so the pointer handed over stays valid.
    static PrankoUseRules rules;
    IPrankoUseRules::Install(&rules);
}

bool PrankoUseRules::CanPrankoUse(Item& item, Pawn* pawn) {
    // A pawn that is no item player is replaced by the item's own Pranko; if that gives no player
    // either, the rules still run, without animations.
    Pawn* pranko = IItemPlayer::Of(pawn) ? pawn : item.Pranko.get();
    IItemPlayer* player = IItemPlayer::Of(pranko);
    // The object's type and source are read once, before any rule forgets it.
    const std::shared_ptr<Inventory> inv = player ? player->UsedInventory() : nullptr;
    // The item the object was taken from, as set by SearchItem::InternalUse; null with empty hands
    // or for an object without a source.
    Item* src = inv ? inv->Item.get() : nullptr;
    NamedRules& named = item.Named();
    UseCheck check{item, pranko, player, inv, src};

    item.CheckDescriptionTooltip();

    if (inv && item.SecondRequiredInventory != InventoryType::IT_NONE && inv->Type == item.SecondRequiredInventory)
        item.DoubleRequiredItemsBehavior();
    // A named rule that answers false ends the check without the refusal animation; one that
    // answers true still goes through Accept.
    if (const std::optional<bool> decided = named.OnUseCheck(UseCheckPoint::Start, check))
        return *decided && Accept(item);

    // With empty hands, an item that can be taken from several times is refused while he still
    // carries its first object.
    if (item.TakeItemMultipleTimes && !inv)
        if (const std::shared_ptr<Inventory> first = item.FirstInventoryItem(); first && Carries(player, first->Type)) {
            item.ShowItemTooltip(item.MultipleItemsString);
            return Refuse(player);
        }

    if (item.DoNothingWhileBeeingUsed && item.IsUsing) {
        if (inv && inv->Type == InventoryType::IT_Nail) item.ShowItemTooltip(item.NotPrimedTooltip);
        return Refuse(player);
    }

    // Two kinds of game: one guards the objects in a container, the other guards the playing of a
    // trick. The first is skipped while he carries the first object, unless a named rule allows
    // it. A player already in a game gets back into a container's game without showing the
    // unlocker again.
    if (item.Dexterity.Enabled && player) {
        const bool unlocked =
            item.Dexterity.Unlocker == InventoryType::IT_NONE || (inv && inv->Type == item.Dexterity.Unlocker);
        const std::shared_ptr<Inventory> first = item.FirstInventoryItem();
        if ((unlocked || player->IsInDexterity()) && !item.Dexterity.TrickItem && first &&
            (!Carries(player, first->Type) || named.OnUseCheck(UseCheckPoint::DexterityCarried, check).value_or(false)))
            return RunDexterityGame(item, pranko, inv, true);
        if (unlocked && item.Dexterity.TrickItem && !item.IsTricked()) return RunDexterityGame(item, pranko, inv, false);
    }

    // This comes before the BeforePriming point, so named rules there never see an object held to
    // an item that is neither a trick item nor one that needs priming.
    if (inv && !item.IsTrickItem() && !item.RequirePriming) return Refuse(player);

    if (const std::optional<bool> decided = named.OnUseCheck(UseCheckPoint::BeforePriming, check))
        return *decided && Accept(item);

    // Pranko cannot prime such an item himself: an object counts as a wrong trick, and empty hands
    // only make him stand or play his what's-up animation.
    if (item.RequirePriming && !item.Primed && item.GrumboldUseTogglesPrime) {
        if (inv) {
            item.WrongTrick = true;
            return Refuse(player);
        }
        if (player) item.ForceWhatsUpAnimWhenNotPrimed ? player->PlayWhatsUp() : player->Stand();
        return false;
    }

    return ObjectRules(item, pranko, inv, src);
}

// The order matters: first the priming of the object in hand, then that of this item, then single
// use, the required object, the lock and the door.
bool PrankoUseRules::ObjectRules(Item& item, Pawn* pranko, const std::shared_ptr<Inventory>& inv, Item* src) {
    IItemPlayer* player = IItemPlayer::Of(pranko);
    NamedRules& named = item.Named();
    UseCheck check{item, pranko, player, inv, src};
    const bool srcUnprimed = src && src->RequirePriming && !src->Primed;

    // Priming the object in use at its own priming item.
    auto primeSource = [&] {
        // Here the object's source gets primed, not the item he clicked, and false is returned
        // because the item itself is not used.
        src->PrankoPrime(pranko);
        if (item.PrimeOther != ItemAnimationState::NONE)
            if (ItemAnimationController* controller = item.AnimController.get()) controller->PlayAnimationDirectly(item.PrimeOther);
        if (player) {
            // What he holds is another thing now: the label of the old one goes, and without a pose of
            // its own for this he stands rather than stay frozen in his run.
            player->ClearTooltip();
            if (!src->PrankoPrimeAnimation || src->PrankoPrimeAnimation->empty()) player->Stand();
        }
        return false;
    };
    if (srcUnprimed && !src->RequirePrimingOnlyWhenTricked) {
        if (item.BlockWhenUsingPickupItem && player) player->LockInput();
        (void)named.OnUseCheck(UseCheckPoint::SourceArrives, check);
        // Reached with the wrong priming item, or with the right one while its TrickedItem is set.
        // Without DoublePrimingItem both are refused as a wrong trick; with it the named rules may
        // decide, and the right item then ends quietly with false.
        if (src->PrimingItem.get() != &item || item.TrickedItem) {
            if (!src->DoublePrimingItem) {
                item.TrickedItem = false;
                item.WrongTrick = true;
                return Refuse(player);
            }
            if (const std::optional<bool> decided = named.OnUseCheck(UseCheckPoint::SourceMismatch, check))
                return *decided && Accept(item);
            if (src->PrimingItem.get() != &item) return Refuse(player);
            return false;
        }
        (void)named.OnUseCheck(UseCheckPoint::SourcePrimed, check);
        return primeSource();
    }
    // On an item that is not tricked, such an object falls through with srcUnprimed still true, so
    // it cannot count as fitting below.
    if (srcUnprimed && src->RequirePrimingOnlyWhenTricked && item.IsTricked()) {
        if (src->PrimingItem.get() == &item) return primeSource();
        return Refuse(player);
    }

    // Priming this item.
    if (item.RequirePriming && !item.Primed && !item.Dexterity.Enabled && src) {
        // With a set priming object, the matching one is used up and the item primed, but using
        // the item takes another request.
        if (item.PrimeWithInventory != InventoryType::IT_NONE) {
            if (inv && inv->Type == item.PrimeWithInventory) {
                item.PrankoPrime(pranko);
                Remove(player, item.PrimeWithInventory);
                return false;
            }
            return Refuse(player);
        }
        if (item.PrimingItem) return Accept(item);
        return Refuse(player);
    }
    // Priming by hand needs no second request: the item is primed and accepted at once.
    if (item.RequirePriming && !item.Primed && !inv && named.PrimedByHand()) {
        if (item.BlockWhenUsingPickupItem && player) player->LockInput();
        item.PrankoPrime(pranko);
        return Accept(item);
    }

    if (item.UseOnce && item.Used) {
        // Equal flags mean nothing is pending, so he is refused. If they differ, for example
        // Tricked set and GotTricked not yet, the description is shown and he stands.
        if (item.Tricked == item.GotTricked) {
            Refuse(player);
        } else {
            item.ShowItemTooltip(item.GetDescriptionString());
            if (player) player->Stand();
        }
        if (named.OnUseCheck(UseCheckPoint::UsedAgain, check).value_or(true)) item.WrongTrick = true;
        return false;
    }

    if (item.RequiredInventory != InventoryType::IT_NONE || item.RefusesEveryObject) {
        // RefusesEveryObject wins over a matching type and over GrabDirectly. Otherwise
        // GrabDirectly lets him go on without the required object, even with empty hands.
        const bool fits = inv && inv->Type == item.RequiredInventory && !srcUnprimed && !item.RefusesEveryObject;
        if (!fits && (!item.GrabDirectly || item.RefusesEveryObject)) {
            if (inv) {
                item.WrongTrick = true;
                return Refuse(player);
            }
            if (player) player->Stand();
            return false;
        }
    } else if (inv) {
        return Refuse(player);
    }

    // Checked after the object rules, so a wrong object is refused before the lock's description
    // can show.
    if (item.Locked) {
        if (item.SearchingItem && item.TutorialDrawers) {
            if (player) player->Stand();
        } else {
            Refuse(player);
        }
        item.ShowItemTooltip(item.GetDescriptionString());
        return false;
    }

    if (item.IsDoor()) return Refuse(player);
    return Accept(item);
}

// Runs over at least two requests: the first marks the player as in a game and starts it, and one
// made after the player reports it done clears that state and accepts the use.
bool PrankoUseRules::RunDexterityGame(Item& item, Pawn* pranko, const std::shared_ptr<Inventory>& inv, bool searchGame) {
    IItemPlayer* player = IItemPlayer::Of(pranko);
    if (!player) return false;
    if (!player->IsInDexterity()) {
        // Stored only on entry, so the unlocker removed at the end is the one that opened the
        // game, whatever he holds by then.
        item.Dexterity.UsedInventory = inv;
        player->SetInDexterity(true);
    }
    if (!player->IsDexterityDone()) {
        if (searchGame && item.Dexterity.HideItem) item.SetObjectHidden(true);
        if (PawnAnimationController* controller = pranko->AnimController.get()) {
            if (item.Dexterity.PlayAnimationSequence && item.Dexterity.AnimationSequence && !item.Dexterity.AnimationSequence->empty())
                controller->PlayAnimationSequence(item.Dexterity.AnimationSequence);
            else
                controller->PlayLoopingAnimation(item.Dexterity.Animation);
        }
        if (IDexterityGame* game = item.GetComponent<IDexterityGame>()) game->StartDexterityGame(&item);
        return false;
    }
    player->ClearDexterity();
    item.Locked = false;
    // At a count of exactly 1 the game is switched off, so later requests skip the dexterity
    // rules.
    if (item.TakeItemCount == 1) item.Dexterity.Enabled = false;
    if (item.Dexterity.Unlocker != InventoryType::IT_NONE && !item.Dexterity.KeepItem && !item.Dexterity.KeepUseItem && item.Dexterity.UsedInventory)
        Remove(player, item.Dexterity.UsedInventory->Type);
    return Accept(item);
}

bool PrankoUseRules::Accept(Item& item) {
    if (item.ChangeMouseOverAfterTrick && !item.MouseOverAfterTrickIconName.empty()) item.LoadMouseOverIcon(item.MouseOverAfterTrickIconName);
    item.Named().OnUseAccepted(item);
    // From now on the single-use rule in ObjectRules applies to this item once it is marked Used.
    if (item.DontGetAngry) item.UseOnce = true;
    return true;
}

}  // namespace zdr
