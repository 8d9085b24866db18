// Grumbold's anger when he falls for a trick, and what follows it.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/animation/AnimationHelpers.h"
#include "common/Helpers.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/ActorBehavior.h"
#include "game/characters/Grumbold.h"
#include "game/core/IGameInfo.h"
#include "game/world/NamedRules.h"
#include "game/items/TrickItem.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/routine/RoutineActionSurpriseFar.h"
#include "game/routine/RoutineActionWaitInFear.h"
#include "game/nav/Zone.h"
#include "game/animation/ItemAnimationController.h"

namespace zdr {
namespace {

// False for a null item and for one without a link, so callers need not test either.
bool LinkedTricked(const Item* item) { return item && item->LinkedItemTrick && item->LinkedItemTrick->Tricked; }

}  // namespace

void Grumbold::ShowAnger(GrumboldAngerLevel level) {
    // The level and the count are updated before the event, so listeners that read them see the
    // new reaction. The count also tells apart two reactions of the same level.
    LastAngerLevel = level;
    ++AngerReactions;
    AngerShown.Raise(level);
}

// Returns the animations and, on the way, changes the meter, spends bonus flags and announces the
// level. The item must not be null; trick may be. freakOut is cleared at the start and set only by
// the second set of rules.
std::vector<AnimationState> Grumbold::AngerSequence(Item* item, zdr::TrickItem* trick, bool& freakOut) {
    IGameInfo* game = IGameInfo::Current();
    freakOut = false;
    // Without a game the classic rules hold.
    const bool classic = !game || game->IsClassicGameMode();
    if (classic && !SecondEdition()) {
        std::vector<AnimationState> s;
        // Two outcomes, decided by whether any anger is left. At 0 he shows Level1 and the meter
        // fills to 100; if it has only fallen to 70 by the next trick, he shows Level3 and the
        // compound trick counts.
        if (AngryMeter <= 0) {
            s = {item->AnimationAngryEasyUp};
            ShowAnger(GrumboldAngerLevel::Level1);
            PlayAudienceLaugh(AudienceLaugh::Medium);
        } else {
            ++AngryCountTicks;
            s = {item->AnimationAngryEasyDown, item->AnimationAngryHard};
            ShowAnger(GrumboldAngerLevel::Level3);
            item->OnCompoundTrickDone();
            PlayAudienceLaugh(AudienceLaugh::Big);
        }
        AngryMeter = AngryMeterMaximum;
        return s;
    }
    // Extra anger of the named second-edition rules.
    if (item->ExtraCoinLinkedTrickToiletBehavior211) {
        // Each bonus clears its flag as it is spent, so it is not added again while the flag stays
        // down. The else-if chain grants at most one per reaction, the first that matches.
        item->ExtraCoinLinkedTrickToiletBehavior211 = false;
        AngryMeter += 20;
    } else if (item->CompoundExtraCoin && trick && trick->CompoundTricked) {
        item->CompoundExtraCoin = false;
        AngryMeter += 20;
    } else if (item->ExtraCoin206 && item->Tricked && LinkedTricked(item)) {
        item->ExtraCoin206 = false;
        AngryMeter += 15;
    } else if (item->PlantCarnivoreExtraAnger && trick && trick->CompoundTricked) {
        item->PlantCarnivoreExtraAnger = false;
        AngryMeter += 10;
    } else if (item->ExtraCoin210 && item->Tricked && LinkedTricked(item) && trick && trick->DogBasketBehavior210 &&
               trick->DogBasketBehavior210->Primed) {
        item->ExtraCoin210 = false;
        AngryMeter += 10;
    }
    if (item->Tricked && LinkedTricked(item)) {
        Item* linked = item->LinkedItemTrick.get();
        // The linked trick adds its own anger only if it has not counted before. With 20 for the
        // item, 15 for the link and an extra of 5, the meter rises by 40 in all.
        if (!linked->AlreadyTricked) {
            AngryMeter += linked->AngerAmount;
            if (item->ExtraCoinLinkedTrick) AngryMeter += item->ExtraCoinAngerAmount;
        } else if (item->AlreadyTricked) {
            TrickedAux = true;
        }
    }
    // An item that already counted, or that is marked DontGetAngry, adds nothing of its own.
    if (!item->DontGetAngry && !item->AlreadyTricked && !TrickedAux) AngryMeter += item->AngerAmount;

    std::vector<AnimationState> s;
    // With a maximum of 100 and an AngerAmount of 25, a meter of 25 gives a ratio of 1 and Level1,
    // 50 gives Level2, 75 gives Level3, and 100 reaches the last branch and a freak-out. Above the
    // maximum the ratio is not asked. At exactly 100 it still is, so an amount of 60 gives about
    // 1.67 and only Level2.
    if (AngryMeter > AngryMeterMaximum) {
        AngryMeter = AngryMeterMaximum;
        freakOut = true;
    } else {
        // An item that adds no anger counts as the easy reaction.
        const float r = item->AngerAmount > 0 ? AngryMeter / item->AngerAmount : 0;
        if (r <= 1) {
            s = {item->AnimationAngryEasyUp};
            ShowAnger(GrumboldAngerLevel::Level1);
        } else if (r <= 2) {
            s = {item->AnimationAngryEasyUp, item->AnimationAngryHard};
            ShowAnger(GrumboldAngerLevel::Level2);
        } else if (AngryMeter < AngryMeterMaximum) {
            s = {item->AnimationAngryEasyUp, item->AnimationAngryHard};
            ShowAnger(GrumboldAngerLevel::Level3);
        } else {
            freakOut = true;
        }
    }
    // Both ways into a freak-out meet here. Only the first entry of FreakOutAnimations is used,
    // and with an empty list the sequence stays empty, which PlayAngryAnimation takes as a
    // reaction that is over at once.
    if (freakOut) {
        ++AngryCountTicks;
        s.clear();
        if (!FreakOutAnimations.empty()) s.push_back(FreakOutAnimations.front());
        ShowAnger(GrumboldAngerLevel::Level3);
        FreakedOut.Raise();
        if (game) game->OnStatueAchieved();
    }
    return s;
}

// Prepares the item, lets AngerSequence settle the meter and the animations, then takes one of
// three ways: finish without animations, wait in fear for another pawn, or play a sequence whose
// end is handled by OnAnimationSequenceEnded. ContinueAngryAnimation may call it a second time for
// the same item.
void Grumbold::PlayAngryAnimation(Item* item) {
    if (IGameInfo* game = IGameInfo::Current()) game->EndTrickCamera();
    if (!item) {
        engine::Log::Warning(gameObject().path(), ": Grumbold: an anger without an item; he goes on");
        if (ActionManager) ActionManager->StopCurrentAction(false);
        return;
    }
    auto* trick = dynamic_cast<zdr::TrickItem*>(item);
    if (trick) ItemAngryAux = trick;
    // An item that does not anger him loses its use-once and got-tricked marks, and OnTrickDone is
    // not called for it further down.
    if (item->DontGetAngry) {
        item->UseOnce = false;
        item->GotTricked = false;
    }
    CheckFinalPosition(item);
    NamedRules& named = item->Named();
    named.OnAngerStarts(*item);
    if (item->HideObjectDuringAnimation) item->HideObjectDuringAnimation->SetActiveObjectHidden(false);
    named.OnGrumboldAngry(*item);
    item->ShowObjects();
    item->ChangeAnimationWhenAngry();

    bool freakOut = false;
    std::vector<AnimationState> s = AngerSequence(item, trick, freakOut);

    if (item->ObjectToShowBeforeAngryAnimation) item->ObjectToShowBeforeAngryAnimation->SetActive(true);
    // Kept for the repair and the toilet rush at the end of the reaction. For an item that is no
    // TrickItem this is null, so an earlier trick is not repaired by mistake.
    TrickedItem = trick;
    if (trick) {
        trick->PlayBeforeAngry();
        if (!SecondEdition() && trick->Compound && trick->CompoundTricked) trick->OnCompoundTrickDone();
    }
    // The choice is only noted here and carried out when the reaction ends. It is made before the
    // OnAngerOutcomeChosen call.
    if (item->ReuseAfterFix)
        ShouldRestartAction = true;
    else
        ShouldStopAction = true;
    named.OnAngerOutcomeChosen(*item);

    // No sequence will end here, so the work of its end is done on the spot. The flags are cleared
    // before the routine is called, or a later sequence end would act on them again.
    if (item->AngryWithoutAnimations) {
        CheckRushToToilet();
        if (TrickedItem) TrickedItem->TryFix();
        const bool restart = ShouldRestartAction;
        ShouldStopAction = ShouldRestartAction = false;
        if (ActionManager) {
            if (restart)
                ActionManager->RestartCurrentAction();
            else
                ActionManager->StopCurrentAction(false);
        }
    } else if (Pawn* affected = item->PawnToAffectWhenTricked.get();
               affected && item != ItemToIgnoreNextTime.get() &&
               (!item->PawnToAffectOnlyWhenLinked || LinkedTricked(item))) {
        // Remembering the item keeps the second call, from ContinueAngryAnimation, out of this
        // branch. He then plays his anger instead of waiting in fear again.
        ItemToIgnoreNextTime = item;
        StartWaitInFearAction(affected);
        affected->RunToHitPawn(this);
        if (affected->Role() == PawnRole::Zorna) ShowAffectedLook(affected);
    } else {
        // Extra animations go to the front and the repair to the back, for example extra, easy,
        // hard, fix. An item with a SandCastleBehavior gets the extra only when it and its linked
        // item are both tricked.
        if (!item->SandCastleBehavior || (item->Tricked && LinkedTricked(item))) {
            if (PawnSequence extra = item->GetGrumboldExtraAngryAnimation(); extra)
                s.insert(s.begin(), extra->begin(), extra->end());
        }
        if (item->CanFix) {
            if (item->UseFixSequence)
                s.insert(s.end(), item->FixSequence.begin(), item->FixSequence.end());
            else if (!item->FixWithoutAnimations)
                s.push_back(item->FixAnimation);
        }
        // Must be set before any call to OnAnimationSequenceEnded, which reads it to know which
        // trick the reaction belonged to.
        IsPlayingAngryAnimation = true;
        if (s.empty() || !AnimController) {
            // Nothing to play: the reaction is over at once.
            OnAnimationSequenceEnded();
        } else {
            AnimController->PlayAnimationSequence(std::make_shared<std::vector<AnimationState>>(s));
            // Checks that the first animation really runs. If not, no end would be reported and he
            // would stay in his anger, so the sequence is dropped and its end is called by hand.
            if (!AnimController->IsPlaying(s.front())) {
                engine::Log::Warning(gameObject().path(), ": Grumbold: his angry animation cannot play; he goes on");
                AnimController->AnimationSequence.reset();
                AnimController->ShouldStopAction = false;
                OnAnimationSequenceEnded();
            }
        }
    }
    if (item->FixDirectly) item->Fix();
    if (!item->DontGetAngry) item->OnTrickDone(this);
    if (IGameInfo* game = IGameInfo::Current()) game->OfferScriptAlternateText(ScriptAlternateCause::Trick);
    // In the first edition each reaction that gets this far stops the decay, and the meter holds
    // until CanDecreaseAngryMeter is set again.
    if (!SecondEdition()) CanDecreaseAngryMeter = false;
}

void Grumbold::ShowAffectedLook(Pawn* affected) {
    auto* routine = dynamic_cast<zdr::ActionManager*>(affected->GetActionManager());
    // The index must lie inside Actions: -1 or a value equal to the size means there is no item to
    // change.
    if (!routine || routine->ActiveActionIndex < 0 ||
        routine->ActiveActionIndex >= static_cast<int>(routine->Actions.size()))
        return;
    const RoutineActionUse* action = routine->Actions[static_cast<std::size_t>(routine->ActiveActionIndex)].get();
    Item* at = action ? action->Item.get() : nullptr;
    if (at && at->ChangeItemAnimationWhenAffected && at->AnimController)
        at->AnimController->PlayAnimationDirectly(at->ItemAnimationWhenAffected);
}

// Acts only if the item's rules ask for it, its left surprise sequence begins with Angry, and the
// routine has marked that anger as started.
void Grumbold::ChaseDirtAfterAnger(Item* activeItem) {
    if (!activeItem || !ActionManager || !activeItem->Named().AngerEndsAtTheDirt()) return;
    const PawnSequence& surprise = activeItem->SurpriseSequenceLeft;
    if (!surprise || surprise->empty() || surprise->front() != AnimationState::Angry ||
        !ActionManager->AngryAnimationStarted)
        return;
    // Spent here, so one anger leads to one chase.
    ActionManager->AngryAnimationStarted = false;
    ActionManager->SameZone = false;
    // The next bark walks him over afresh; kept, it would leave him standing.
    ActionManager->MovementToGoalDone = false;
    zdr::Zone* zone = Zone.get();
    if (!zone || !SurpriseActionFar) return;
    for (const auto& dirt : zone->NoticeOnEnterItems) {
        if (!dirt || !dirt->Tricked || !dirt->Named().IsTheDirt()) continue;
        ContinueMovement();
        // The same hand-over as after a surprise: movement resumes and the urgent move is allowed
        // before the far surprise starts. The first tricked dirt in the list is taken.
        AdvanceToUrgentMove = true;
        SurpriseActionFar->Item = dirt.get();
        ActionManager->StartUrgentAction(SurpriseActionFar.get(), nullptr);
        return;
    }
}

void Grumbold::ContinueAngryAnimation() {
    Item* item = ItemToIgnoreNextTime.get();
    if (!item) return;
    // The item is forgotten only after this call, because PlayAngryAnimation compares against it.
    // Cleared earlier, the other pawn would be sent at him again.
    PlayAngryAnimation(item);
    ItemToIgnoreNextTime.reset();
}

void Grumbold::StartWaitInFearAction(Pawn* pawn) {
    if (!WaitInFearAction || !ActionManager) return;
    WaitInFearAction->Target = pawn;
    ActionManager->StartUrgentAction(WaitInFearAction.get(), nullptr);
}

void Grumbold::PlayAudienceLaugh(AudienceLaugh laugh) {
    const auto& laughs = laugh == AudienceLaugh::Big ? BigLaughs : MediumLaughs;
    // At most MaxLaughs clips take part: with five clips n is 3 and the draw is among the first
    // three. An empty list leaves before the draw.
    const int n = std::min(static_cast<int>(laughs.size()), MaxLaughs);
    if (n == 0) return;
    const auto& clip = laughs[static_cast<std::size_t>(engine::Random::Range(0, n))];
    if (clip) AnimationHelpers::PlaySound(clip, position(), LaughVolume * 20, 0);
}

void Grumbold::FixTrickedItem() {
    if (zdr::TrickItem* t = TrickedItem.get()) t->TryFix();
    // Forgotten after the attempt, so a later sequence end does not try to fix the same item
    // again.
    TrickedItem.reset();
}

void Grumbold::CheckRushToToilet() {
    if (zdr::TrickItem* t = TrickedItem.get(); t && t->CauseRushToToilet()) MoveToToilet(t->CauseSicknessWhenTricked);
}

// Needs both the item and its linked trick to be tricked, and clears ZDR2Tutorial so the fall
// happens once.
void Grumbold::FallOffTheDeck(Item& item) {
    const Item* linked = item.LinkedItemTrick.get();
    if (!item.ZDR2Tutorial || !item.Tricked || !linked || !linked->Tricked) return;
    item.ZDR2Tutorial = false;
    ZDR2TutorialAux = true;
    SetPosition(kBelowTheDeck);
    Item* first = ActionManager ? ActionManager->ItemOfAction(0) : nullptr;
    if (first && first->Zone)
        Zone = first->Zone;
    else
        engine::Log::Warning(gameObject().path(), ": Grumbold: fell off the deck, but his first action's item is in no zone");
}

// The single end point of his sequences. After the fall and the behaviours have had their turn,
// the prankster hit and test mode leave early; otherwise the trick is repaired and the action
// stopped or restarted as PlayAngryAnimation chose. True means the end was dealt with here.
bool Grumbold::OnAnimationSequenceEnded() {
    // The item of the reaction that ends, kept past its repair for the rush
    // to the toilet that follows it.
    engine::Ref<zdr::TrickItem> reacted = IsPlayingAngryAnimation ? TrickedItem : engine::Ref<zdr::TrickItem>();
    auto rush = [this, &reacted] {
        if (zdr::TrickItem* t = reacted.get(); t && t->CauseRushToToilet()) MoveToToilet(t->CauseSicknessWhenTricked);
    };
    RoutineAction* active = ActiveRoutineAction();
    Item* activeItem = active ? active->Item.get() : nullptr;
    if (activeItem) FallOffTheDeck(*activeItem);
    if (Behavior) Behavior->OnAnimationSequenceEnded();
    for (const auto& b : SecondaryBehaviors)
        if (b) b->OnAnimationSequenceEnded();
    if (IsPlayingPrankoHit) {
        if (IGameInfo* game = IGameInfo::Current()) game->FinishAnimationEnded();
        // Leaves before the repair, so the stop and restart flags and TrickedItem stay untouched.
        return false;
    }
    if (IsTestingAnimation) {
        if (AnimController && TestSequence && !TestSequence->empty()) AnimController->PlayTestSequence(TestSequence);
        return true;
    }
    FixTrickedItem();
    if (activeItem && ActionManager &&
        ActionManager->ActiveActionIndex == static_cast<int>(ActionManager->Actions.size()) - 1 &&
        activeItem->Named().TakesNextActionAfterAnger(*activeItem))
        ActionManager->StartNextAction();
    if (ShouldStopAction) {
        // Both flags are lowered before the routine is called, so an end reported from inside that
        // call would not stop the action twice. The rush comes after the stop, so that the stop
        // does not hit the toilet action.
        ShouldStopAction = false;
        IsPlayingAngryAnimation = false;
        if (ActionManager) ActionManager->StopCurrentAction(false);
        rush();
        ChaseDirtAfterAnger(activeItem);
        return true;
    }
    if (ShouldRestartAction) {
        ShouldRestartAction = false;
        IsPlayingAngryAnimation = false;
        if (ActionManager) ActionManager->RestartCurrentAction();
        rush();
        ChaseDirtAfterAnger(activeItem);
        return true;
    }
    // Reached when neither a stop nor a restart is pending; the toilet rush must still follow the
    // anger.
    if (IsPlayingAngryAnimation) {
        IsPlayingAngryAnimation = false;
        rush();
    }
    ChaseDirtAfterAnger(activeItem);
    return false;
}

}  // namespace zdr
