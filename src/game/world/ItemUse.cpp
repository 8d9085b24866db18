// How each kind of pawn uses an item, and what a completed use does.
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/AnimationRoutineLink.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/IItemPlayer.h"
#include "game/world/IPrankoUseRules.h"
#include "game/world/IProgressBar.h"
#include "game/world/Item.h"

namespace zdr {
namespace {

// The fixing items being used right now: a tool whose own fixing item leads
// back to it must not be used again inside its own use.
std::unordered_set<const Item*>& FixingChain() {
    // One set shared by all items. GrumboldUse enters an item before using its fixing item and
    // removes it once that use returns.
    static std::unordered_set<const Item*> chain;
    return chain;
}

}  // namespace

// Without the items' rules (a world on its own) Pranko uses nothing.
bool Item::CanPrankoUse(Pawn* pawn) {
    IPrankoUseRules* rules = IPrankoUseRules::Installed();
    return rules && rules->CanPrankoUse(*this, pawn);
}

// Exchanges the two objects' data in place, so a second call restores the first arrangement. The
// fields must move together, or one object would be paired with the other's animation and texts.
// If RequiredInventory was NONE, the swap puts NONE second and a further call does nothing.
void Item::DoubleRequiredItemsBehavior() {
    if (SecondRequiredInventory == InventoryType::IT_NONE) return;
    std::swap(RequiredInventory, SecondRequiredInventory);
    std::swap(GrumboldUseTrickedAnimation, GrumboldUseSecondTrickedAnimation);
    std::swap(AlreadyTricked, SecondAlreadyTricked);
    std::swap(DescriptionTrickedString, SecondRequiredItemString);
    std::swap(NameTrickedString, NameCompoundString);
}

// Chooses the path by the pawn's role. A null pawn counts as Other and ends in the logged refusal,
// but LastPawnUse has been set by then.
bool Item::Use(Pawn* pawn) {
    LastPawnUse = pawn;
    const PawnRole role = pawn ? pawn->Role() : PawnRole::Other;
    switch (role) {
        case PawnRole::Pranko: return PrankoUse(pawn);
        case PawnRole::Grumbold: {
            Named().OnGrumboldUse(*this);
            if (GrumboldUseTogglesPrime) {
                // A cycle of three uses: the first primes and stops, the second sets IsUsing and
                // goes on to the ordinary use, the third unprimes and clears IsUsing for the next
                // round.
                if (RequireUnprime) {
                    if (!Primed) {
                        SetPrimed(true);
                        GrumboldPrime(pawn);
                        return true;
                    }
                    if (IsUsing) {
                        SetPrimed(false);
                        IsUsing = false;
                        return GrumboldUnprime(pawn);
                    }
                    IsUsing = true;
                } else {
                    // Kept because SetPrimed and the rules' hook may both change Primed before the
                    // test. A use that found the item unprimed is spent on priming; one that found
                    // it primed toggles it and goes on to the ordinary use.
                    const bool wasPrimed = Primed;
                    SetPrimed(!Primed);
                    Named().OnGrumboldToggledPrime(*this);
                    if (!wasPrimed) {
                        GrumboldPrime(pawn);
                        return true;
                    }
                }
            }
            return GrumboldUse(pawn);
        }
        case PawnRole::Mother: return MotherUse(pawn);
        case PawnRole::Zorna: return PlayZornaAnimation(pawn);
        default: break;
    }
    // A use nobody handles is refused, not carried out half-way.
    engine::Log::Error(gameObject().path(), ": Item.Use: not implemented for ",
                       pawn ? pawn->gameObject().path() : std::string("no pawn"));
    return false;
}

bool Item::PrankoUse(Pawn* pawn) {
    WrongTrick = false;
    if (pawn) pawn->AnimationsInProgress = true;
    const IItemPlayer* player = IItemPlayer::Of(pawn);
    // Without a referee to name him at the start, the player using it is Pranko.
    if (!Pranko && player) Pranko = pawn;
    // Stored before the check, so that the rules, which receive this item, can see the object. A
    // refusal clears it again.
    UsedInventory = player ? player->UsedInventory() : nullptr;
    if (!CanPrankoUse(pawn)) {
        UsedInventory.reset();
        return false;
    }
    // A use that waits for the animation only hides things now; UseItem is not called from here in
    // that case, though the answer is true either way.
    if (ShouldUseAfterAnimationFinishes())
        PreUse();
    else
        UseItem();
    return true;
}

void Item::PreUse() {
    if (HideBeforeUse) SetObjectHidden(true);
    if (Item* other = HideOtherObjectDuringPrankoAnim.get()) other->SetActiveObjectHidden(true);
}

// Used is set before the script action and the rules' hooks, so whatever they trigger sees the
// item as used.
void Item::UseItem() {
    Used = true;
    if (SignalScript)
        if (IGameInfo* game = IGameInfo::Current()) game->CompleteScriptAction({ScriptTrigger::Item, this});
    InternalUse();
    if (IItemPlayer* player = IItemPlayer::Of(Pranko.get())) player->ClearTooltip();
    Named().OnPrankoUseCompleted(*this);
}

void Item::InternalUse() {
    // One call serves both flags. ShowAfterUse alone passes false and shows the object; if both
    // are set, hiding wins.
    if (HideAfterUse || ShowAfterUse) SetObjectHidden(HideAfterUse);
    IItemPlayer* player = IItemPlayer::Of(Pranko.get());
    if (HideDuringPrankoAnim) {
        if (Pawn* other = PawnToChangeLayerDuringHide.get(); other && other->AnimController) {
            // Saved before the next line overwrites it, as the old depth is needed to put the pawn
            // back on its layer.
            OriginalLayer = static_cast<GUIDepth>(other->AnimController->AnimationGUIDepth);
            other->AnimController->AnimationGUIDepth = static_cast<int>(LayerDepth);
        }
        if (player) player->SetItemToShowAfterAnim(this);
        SetActiveObjectHidden(true);
    }
    Named().OnUsed(*this);
    // Placed after the hook, so the rules hear of the use even without a player; only the input
    // steps need one.
    if (!player) return;
    if (BlockWhenItemPick) {
        player->UnlockInput();
        player->ClearStoreBlockedInput();
    }
    if (player->TakeMouseClickAfterDexterity()) player->UnlockInput();
}

// Shows the bar only for the pawn index it was made for, and does not hide it otherwise.
// GrumboldUse asks with 0 at its start and with 3 just before the animation, so a bar for 3 stays
// as it was when he runs off to a fixing item.
void Item::ActivateProgressBar(int pawnIndex) {
    if (!ProgressBarAnimation) return;
    engine::GameObject* bar = ProgressBarObject.get();
    if (!bar) return;
    const IProgressBar* progress = bar->GetComponent<IProgressBar>();
    if (progress && progress->PawnIndex() == pawnIndex) bar->SetActive(true);
}

bool Item::GrumboldUse(Pawn* pawn) {
    IItemNeighbour* grumbold = IItemNeighbour::Of(pawn);
    if (IgnorePrankoWhenUse && grumbold) grumbold->SetIgnorePranko(true);
    ActivateProgressBar(0);
    // Both GrumboldPrime and GrumboldUnprime set this, so clearing it marks the present use as an
    // ordinary one.
    WasPriming = false;
    if (IsTricked()) {
        GotTricked = true;
        if (!DontShowTrickCamera)
            if (IGameInfo* game = IGameInfo::Current()) game->RequestTrickCamera(this);
        // Done ahead of the fixing branch, which may return early; the affected pawn is updated
        // even if Grumbold leaves to fetch a tool.
        if (PawnToAffectWhenTricked) UpdateAffectedPawn();
        if (Item* fixing = FixingItem.get(); fixing && grumbold) {
            // A repair takes two uses. On the first he has no fixing item, so he is sent to it and
            // the use answers false. On the second he has it, so the item is fixed and the tool
            // used. If neither case fits, the tricked animation plays below.
            if (!grumbold->GetFixingItem() && (IsNeutral() || ForceUseFixingItem)) {
                grumbold->RunToFixingItem(fixing, GetTrickedItemToFix());
                return false;
            }
            if (grumbold->GetFixingItem() == fixing) {
                Fix();
                auto& chain = FixingChain();
                if (!chain.insert(this).second) {
                    engine::Log::Warning(gameObject().path(), ": Item.FixingItem: the fixing items lead back here");
                    return false;
                }
                // The tool's own use decides the result. The entry is taken out afterwards, or the
                // next repair of this item would be refused as a loop.
                const bool used = fixing->Use(pawn);
                chain.erase(this);
                return used;
            }
        }
    }
    ActivateProgressBar(3);
    return PlayAnimation(pawn);
}

void Item::UpdateAffectedPawn() {
    Pawn* affected = PawnToAffectWhenTricked.get();
    if (!affected) return;
    if (affected->Role() == PawnRole::Zorna) {
        // Set before PlayAnimation, so the sequence is chosen with the flag already on. Mother
        // gets only her flag here; nothing is played for her.
        UseZornaTrickedAnimation = true;
        if (Named().AffectedPawnPlaysAtOnce()) PlayAnimation(affected);
    } else if (affected->Role() == PawnRole::Mother) {
        UseMotherTrickedAnimation = true;
    }
}

// Drops the flags set by UpdateAffectedPawn, but only when it is Grumbold who finishes. The end of
// another pawn's use leaves them on.
void Item::OnUseEnded(Pawn* pawn) {
    if (pawn && pawn->Role() == PawnRole::Grumbold && PawnToAffectWhenTricked)
        UseZornaTrickedAnimation = UseMotherTrickedAnimation = false;
}

// Reads the Tricked field itself, and answers true even when PlaySequenceOn finds nothing to play.
bool Item::PlayAnimation(Pawn* pawn) {
    PlaySequenceOn(pawn, Tricked ? GetUseTrickedAnimation(pawn) : GetUseAnimation(pawn));
    return true;
}

// Quietly does nothing for a missing pawn or controller and for a null or empty sequence, so
// callers may pass optional sequences unchecked.
void Item::PlaySequenceOn(Pawn* pawn, const PawnSequence& sequence) {
    if (!pawn || !pawn->AnimController || !sequence || sequence->empty()) return;
    pawn->AnimController->PlayAnimationSequence(sequence);
}

bool Item::MotherUse(Pawn* mother) {
    ActivateProgressBar(3);
    return PlayMotherAnimation(mother);
}

// The first untricked use plays the plain sequence and sets the flag; later ones play the second
// sequence if the item and its rules allow it. A tricked use resets this, so plain, second,
// tricked is followed by plain again.
bool Item::PlayMotherAnimation(Pawn* mother) {
    if (Tricked) {
        motherOnceFlag_ = false;
        PlaySequenceOn(mother, GetMotherUseTrickedAnimation());
    } else if (IsMotherSecondUseAnimation && motherOnceFlag_ && Named().MotherHasSecondUse()) {
        PlaySequenceOn(mother, GetMotherSecondUseAnimation());
    } else {
        PlaySequenceOn(mother, GetMotherUseAnimation());
        motherOnceFlag_ = true;
    }
    return true;
}

bool Item::PlayZornaAnimation(Pawn* zorna) {
    // Being tricked is not enough for Zorna: the rules or one of the two flags must also say that
    // she falls for it.
    const bool tricked =
        IsTricked() && (Named().ZornaFallsForTrick() || UseZornaTrickedAnimation || UseZornaTrickedAnim);
    PlaySequenceOn(zorna, tricked ? ZornaUseTrickedAnimation : ZornaUseAnimation);
    return true;
}

bool Item::GrumboldPrime(Pawn* pawn) {
    ActivateProgressBar(0);
    if (EnableColliderAfterPrime) SetColliderEnabled(true);
    WasPriming = true;
    NamedRules& named = Named();
    named.OnGrumboldPrimeStarts(*this);
    // Without a pawn, or with an action manager of another kind, there is no routine: the rules
    // are asked with start index 0 and no action is stopped.
    auto* routine = pawn ? dynamic_cast<AnimationRoutineLink*>(pawn->GetActionManager()) : nullptr;
    const int startIndex = routine ? routine->StartIndex() : 0;
    if (!named.GrumboldPrimeUndoes(*this, startIndex)) {
        // Emptiness is tested here although PlaySequenceOn would tolerate it, because with nothing
        // to play the routine's current action has to be stopped instead.
        if (GrumboldPrimeAnimation && !GrumboldPrimeAnimation->empty()) {
            CurrentAnimationSequence = AnimationSequenceState::GrumboldPrimed;
            PlaySequenceOn(pawn, GrumboldPrimeAnimation);
            named.OnGrumboldPrimeSequence(*this);
        } else if (routine) {
            routine->StopCurrentAction(false);
        }
    } else {
        PlaySequenceOn(pawn, GrumboldUnprimeAnimation);
    }
    named.OnGrumboldPrimeEnds(*this);
    return true;
}

// Falls back in the same way as GrumboldPrime when there is no sequence, but calls no named rules
// and leaves Primed to the caller, which has already cleared it.
bool Item::GrumboldUnprime(Pawn* pawn) {
    WasPriming = true;
    if (GrumboldUnprimeAnimation && !GrumboldUnprimeAnimation->empty())
        PlaySequenceOn(pawn, GrumboldUnprimeAnimation);
    else if (auto* routine = pawn ? dynamic_cast<AnimationRoutineLink*>(pawn->GetActionManager()) : nullptr)
        routine->StopCurrentAction(false);
    return true;
}

// Plays on the stored Grumbold whichever pawn is passed in; if none is stored, nothing happens.
void Item::PlaySurpriseAnimation(Pawn* /*pawn*/) { PlaySequenceOn(Grumbold.get(), GrumboldSurpriseAnimation); }

}  // namespace zdr
