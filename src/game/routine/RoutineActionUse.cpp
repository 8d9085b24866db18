/*
 * Carries out one step of a character's routine, the use of an item, together with the side
 * effects set up for it. The start releases waiting animations, has the item used, then applies
 * hiding, depth and priming changes. A stop request leads to EndUse, which unlocks, prunes the
 * routine, shifts the owner and takes the temporary changes back. For Grumbold and a prepared
 * item, EndUse leaves the action unfinished while his anger plays. StopUse then settles the
 * animation flags, frees a waiting pawn and tells owner and item. Private flags carry what was
 * changed from the start to the end.
 */
#include "game/routine/RoutineActionUse.h"

#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/items/TrickItem.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineGrumboldCalls.h"
#include "game/routine/RoutineItemCalls.h"
#include "game/world/Door.h"

namespace zdr {
namespace {

bool AnyPositive(const engine::Vector3& v) { return v.x > 0 || v.y > 0 || v.z > 0; }

void MoveBy(Pawn* o, const engine::Vector3& offset) {
    if (o) o->SetPosition(o->position() + offset);
}

void SetItemHidden(const engine::Ref<Item>& item, bool hidden) {
    if (item) item->SetActiveObjectHidden(hidden);
}

void IgnoreInfiniteLoop(Pawn* p, bool on) {
    if (p && p->AnimController) p->AnimController->SetIgnoreInfiniteLoop(on);
}

void IgnoreInfiniteLoopOnce(Pawn* p) {
    if (p && p->AnimController) p->AnimController->SetIgnoreInfiniteLoopOnce();
}

bool BothTricked(Item* i) {
    return i && i->Tricked && i->LinkedItemTrick && i->LinkedItemTrick->Tricked;
}

}  // namespace

RoutineActionUse::RoutineActionUse() {
    MaximumPawnDistanceToAction = 0.03f;
    MoveThreshold = 0.03f;
}

engine::TexturePtr RoutineActionUse::BubbleIcon() const {
    if (engine::TexturePtr mad = RoutineItemCalls::AlerterMadIcon(Item.get())) return mad;
    return RoutineAction::BubbleIcon();
}

void RoutineActionUse::OnActionStarted(RoutineAction*) {
    // A move-only action is done as soon as it starts, but EndUse still runs its unlocks first.
    if (MoveOnly) {
        StopAction(true);
        return;
    }
    Pawn* o = Owner();
    zdr::Item* i = Item.get();
    if (!o) return;
    if (!i) {
        Warn("it has no item and is not move-only; it ends");
        SetFinished(true);
        return;
    }
    const bool tricked = i->Tricked;
    if (ItemToStopInfiniteAnimation && ItemToStopInfiniteAnimation->AnimController)
        ItemToStopInfiniteAnimation->AnimController->SetIgnoreInfiniteLoop(true);
    IgnoreInfiniteLoop(PawnToStopInfiniteAnimation.get(), true);
    if (tricked) IgnoreInfiniteLoop(PawnToStopInfiniteAnimationWhenTricked.get(), true);
    IgnoreInfiniteLoopOnce(PawnToIgnoreInfiniteAnimationOnce.get());
    if (!tricked) IgnoreInfiniteLoopOnce(PawnToIgnoreInfiniteAnimationOnceWhenNotTricked.get());

    // A mutex action does not use its item: the owner loops one animation, and AbortActiveMutex
    // ends it from outside. hidOwner_ stays false here, so EndUse will not show him; that is done
    // by the StopUse of the action that names him in PawnToAbortMutexOnFinish.
    if (MutexAction) {
        if (HideOwnerDuringUse) o->SetHidden(true);
        PlayOwnerLooping(MutexLoopingAnimation);
        return;
    }
    if (CakeAction) RoutineGrumboldCalls::ToggleHoldCake(o);
    if (GiveFifi) RoutineGrumboldCalls::SetHasFifi(o, true);
    if (RemoveFifi) RoutineGrumboldCalls::SetHasFifi(o, false);
    if (GiveSkates) RoutineGrumboldCalls::SetHasSkates(o, true);
    if (RemoveSkates) RoutineGrumboldCalls::SetHasSkates(o, false);

    const bool used = RoutineItemCalls::Use(i, o);
    // The use may have ended or replaced this action (a reaction, a fix).
    if (!Active || !ActionManager || ActionManager->ActiveAction.get() != this) return;
    if (used && i->TeleportGrumboldOnUse) o->SetPosition(i->position() + i->GrumboldTeleportOffset);
    // Nothing playing would end the action: it ends now (a prepared item
    // still hands over to the reaction).
    if (!RoutineItemCalls::OwnerIsPlayingUse(o)) {
        if (!used) Warn("the use plays nothing; the action ends");
        else Warn("the use animation cannot play; the action ends");
        StopAction(true);
        return;
    }
    if (i->IsTricked()) SetItemHidden(GameObjectToHideAfterUseTricked, true);
    hidOwner_ = HideOwnerDuringUse;
    if (hidOwner_) o->SetHidden(true);
    // The answer is kept, not worked out again at the end: Tricked may have changed by then, and
    // the item must still be shown again.
    hidItem_ = HideObjectDuringUse || (HideObjectDuringUseTricked && i->Tricked);
    if (hidItem_) i->SetActiveObjectHidden(true);
    if (HideObjectDuringUseTrickedWithDelay) {
        engine::Ref<zdr::Item> delayed = HideObjectDuringUseTrickedWithDelay;
        Invoke("HideObjectDuringUseTricked", HideObjectDuringUseTrickedDelay, [delayed] {
            if (delayed) delayed->SetActiveObjectHidden(true);
        });
    }
    hidChildren_ = HideChildRendererDuringUse;
    if (hidChildren_) i->SetChildRendererHidden(true);
    SetItemHidden(ObjectToHideDuringUse, true);
    if (i->IsTricked()) SetItemHidden(ObjectToHideDuringUseTricked, true);
    if (PawnToHideDuringUse) PawnToHideDuringUse->SetHidden(true);
    if (ObjectToActivateDuringUse) ObjectToActivateDuringUse->gameObject().SetActive(true);

    // The depths change only when the item and its linked item are both tricked. Keeping that
    // answer in changedLayers_ lets EndUse restore them even if one of the two is no longer
    // tricked.
    changedLayers_ = ChangeLayerInLinkedTricked && BothTricked(i);
    if (changedLayers_) {
        if (ItemToChangeLayer && ItemToChangeLayer->AnimController) {
            LayerToChangeAux = ItemToChangeLayer->AnimController->AnimationGUIDepth;
            ItemToChangeLayer->AnimController->AnimationGUIDepth = static_cast<int>(LayerToChange);
        }
        if (PawnToChangeLayer && PawnToChangeLayer->AnimController) {
            LayerToChangeAux = PawnToChangeLayer->AnimController->AnimationGUIDepth;
            PawnToChangeLayer->AnimController->AnimationGUIDepth = static_cast<int>(LayerToChange);
        }
    }

    // Flips Primed instead of setting it. With a delay the value is read when the timer fires: an
    // item unprimed now but primed by then ends up unprimed. The reference is copied because the
    // parameter does not outlive this call.
    auto togglePrime = [this](const engine::Ref<zdr::Item>& target, float delay, const char* name) {
        if (!target) return;
        if (delay == 0) {
            target->SetPrimed(!target->Primed);
            return;
        }
        engine::Ref<zdr::Item> bound = target;
        Invoke(name, delay, [bound] {
            if (bound) bound->SetPrimed(!bound->Primed);
        });
    };
    // A tricked use runs both toggles. If both fields name the same item and both delays are 0, it
    // flips twice and ends as it began.
    if (i->Tricked) togglePrime(GameObjectToPrimeAfterUseTricked, PrimeTrickedDelay, "PrimeTrickedAfterUse");
    togglePrime(GameObjectToPrimeAfterUse, PrimeDelay, "PrimeAfterUse");
    if (GameObjectToTrickAfterUse) GameObjectToTrickAfterUse->Tricked = !GameObjectToTrickAfterUse->Tricked;
    if (auto* trick = dynamic_cast<TrickItem*>(i); trick && trick->IsBed) trick->IsGrumboldSleeping = true;
}

void RoutineActionUse::StopAction(bool canPostponeStop) { EndUse(canPostponeStop); }

// canPostponeStop tells whether an angry reaction may hold the end back. With false the action
// finishes in this call; with true it may return unfinished. The private flags are cleared after
// the restore, so a further call does not restore the same things twice.
void RoutineActionUse::EndUse(bool canPostponeStop) {
    Pawn* o = Owner();
    zdr::Item* i = Item.get();
    // Unlocking comes before any return, so move-only actions open doors and items too.
    for (auto& door : DoorsToUnlock)
        if (door) door->Unlock();
    for (auto& item : ItemsToUnlock)
        if (item) item->Locked = false;
    if (i && i->Tricked)
        for (auto& item : ItemsToUnlockWhenTricked)
            if (item) item->Locked = false;
    if (IGameInfo* game = IGameInfo::Current(); game && o && o->Role() == PawnRole::Grumbold)
        game->OfferScriptAlternateText(ScriptAlternateCause::GrumboldAction);
    if (MoveOnly || !i) {
        SetFinished(true);
        if (o && o->AnimController) o->AnimController->SwitchToStandAnimation();
        return;
    }

    auto* trick = dynamic_cast<TrickItem*>(i);
    if (ActionManager) {
        if (i->ShouldDestroy() && i->IsTricked()) ActionManager->RemoveActionByItem(i);
        if (trick && trick->DependsOn && trick->DependsOn->ShouldDestroy() && trick->DependsOn->Tricked)
            ActionManager->RemoveActionByItem(trick->DependsOn.get());
        if (trick && trick->RemoveFromRoutineAfterFirstUse) ActionManager->RemoveActionByItem(i);
    }

    if (o && i->DontUseOn.get() != o) {
        // The Aux flag makes two tricked ends in a row shift the owner once: the first moves him
        // and sets it, the second finds it set and only clears it. A third would move him again.
        if (AnyPositive(i->GrumboldUseItemExitDelta) && !i->GrumboldUseItemExitDeltaAux) {
            if (i->Tricked) {
                MoveBy(o, i->GrumboldUseItemExitDelta);
                i->GrumboldUseItemExitDeltaAux = true;
            } else {
                i->GrumboldUseItemExitDeltaAux = false;
            }
        } else {
            i->GrumboldUseItemExitDeltaAux = false;
        }
        // The same alternation for an untricked item. One that was tricked before gives this shift
        // only when StillUseItemNotTrickedExitDeltaAfterTrick is set.
        if (AnyPositive(i->GrumboldUseItemNotTrickedExitDelta) && !i->GrumboldUseItemNotTrickedExitDeltaAux &&
            !i->Tricked) {
            if (!i->AlreadyTricked || i->StillUseItemNotTrickedExitDeltaAfterTrick) {
                MoveBy(o, i->GrumboldUseItemNotTrickedExitDelta);
                i->GrumboldUseItemNotTrickedExitDeltaAux = true;
            } else {
                i->GrumboldUseItemNotTrickedExitDeltaAux = i->StillUseItemNotTrickedExitDeltaAfterTrick;
            }
        } else {
            i->GrumboldUseItemNotTrickedExitDeltaAux = false;
        }
        // Added on top of the shifts above, with no flag to hold it back. An untricked item with a
        // first shift of (1, 0, 0) and a use exit of (0.5, 0, 0) moves him 1.5 along x.
        MoveBy(o, i->WasPriming ? i->GrumboldPrimeExitDelta : i->GrumboldUseExitDelta);
    }

    if (o && hidOwner_) o->SetHidden(false);
    if (hidItem_) i->SetActiveObjectHidden(false);
    if (hidChildren_) i->SetChildRendererHidden(false);
    hidOwner_ = hidItem_ = hidChildren_ = false;
    SetItemHidden(ObjectToHideDuringUse, false);
    SetItemHidden(ObjectToHideDuringUseTricked, false);
    if (PawnToHideDuringUse) PawnToHideDuringUse->SetHidden(false);
    if (ObjectToActivateDuringUse) ObjectToActivateDuringUse->gameObject().SetActive(false);
    if (trick && trick->IsBed) trick->IsGrumboldSleeping = false;
    // The place between the showing above and the one below matters. An item hidden during the use
    // and named here stays hidden, while one also named in GameObjectToShowAfterUse ends up
    // visible.
    SetItemHidden(GameObjectToHideAfterUse, true);
    if (changedLayers_) {
        if (ItemToChangeLayer && ItemToChangeLayer->AnimController)
            ItemToChangeLayer->AnimController->AnimationGUIDepth = LayerToChangeAux;
        if (PawnToChangeLayer && PawnToChangeLayer->AnimController)
            PawnToChangeLayer->AnimController->AnimationGUIDepth = LayerToChangeAux;
        changedLayers_ = false;
    }
    SetItemHidden(GameObjectToShowAfterUse, false);

    // Only Grumbold gets angry here, and only over a TrickItem. Both returns skip SetFinished, so
    // the anger plays while this action is still the unfinished one.
    if (o && o->Role() == PawnRole::Grumbold && canPostponeStop && trick) {
        auto* linked = dynamic_cast<TrickItem*>(trick->LinkedItemTrick.get());
        // The linked item is asked first, since its named rules may claim the anger even when this
        // item is not tricked.
        if (linked && linked->Named().TakesAngerFromLinked(*linked, *trick)) {
            o->PlayAngryAnimation(linked);
            return;
        }
        if (trick->IsTricked()) {
            if (zdr::Item* fallen = GetTrickedItem(trick)) {
                o->PlayAngryAnimation(fallen);
                return;
            }
            Warn("the prepared item has no trick to fall for; the action ends");
        }
    }
    SetFinished(true);
}

// A trick on the item itself wins unless it points to the item it depends on. Say A is tricked
// with UseDependsOnWhenTricked and depends on tricked B: the answer is B, or A if B has
// ForceFixOriginal. When neither case is met the answer is null, and EndUse ends the action with a
// warning.
zdr::Item* RoutineActionUse::GetTrickedItem(TrickItem* trickItem) const {
    if (!trickItem) return nullptr;
    if (trickItem->Tricked && !trickItem->UseDependsOnWhenTricked) return Item.get();
    zdr::Item* dependsOn = trickItem->DependsOn.get();
    if (dependsOn && dependsOn->Tricked) return dependsOn->ForceFixOriginal ? trickItem : dependsOn;
    return nullptr;
}

void RoutineActionUse::OnActionStopped(RoutineAction* nextAction) { StopUse(nextAction); }

// The infinite-loop settings come first, so they are handled for mutex actions as well; the rest
// concerns a real use and is skipped for them. A move-only action returned from its start before
// touching any of this.
void RoutineActionUse::StopUse(RoutineAction* nextAction) {
    if (MoveOnly) return;
    zdr::Item* i = Item.get();
    if (ItemToStopInfiniteAnimation && ItemToStopInfiniteAnimation->AnimController)
        ItemToStopInfiniteAnimation->AnimController->SetIgnoreInfiniteLoop(false);
    IgnoreInfiniteLoop(PawnToStopInfiniteAnimation.get(), false);
    if (i && i->Tricked) IgnoreInfiniteLoop(PawnToStopInfiniteAnimationWhenTricked.get(), false);
    IgnoreInfiniteLoopOnce(PawnToIgnoreInfiniteAnimationOnceOnEnd.get());
    if (MutexAction) return;
    if (Pawn* p = PawnToAbortMutexOnFinish.get()) {
        p->SetHidden(false);
        if (auto* manager = dynamic_cast<zdr::ActionManager*>(p->GetActionManager())) manager->AbortActiveMutex();
    }
    Pawn* o = Owner();
    if (o) o->OnUseEnded(this, nextAction);
    if (i && o) i->OnUseEnded(o);
    // Once owner and item have been told of the end, Grumbold looks at what may be waiting for
    // him: a surprise from afar before a pending alarm.
    if (o && o->Role() == PawnRole::Grumbold) {
        RoutineGrumboldCalls::CheckSurpriseActionFar(o, nextAction);
        RoutineGrumboldCalls::CheckPendingAlarm(o, nextAction);
    }
}

// Other actions ignore the call. The action is marked finished before the manager advances, and
// EndUse is not called here.
void RoutineActionUse::AbortActiveMutex() {
    if (!MutexAction) return;
    SetFinished(true);
    if (ActionManager) ActionManager->AdvanceToNextAction();
}

// Each string is the name the reflector knows a field by, so it must stay in step with the data
// that uses it. LayerToChangeAux and the private flags are left out because they hold the state of
// a running use.
void RoutineActionUse::Reflect(engine::Reflector& r) {
    RoutineAction::Reflect(r);
    r.Field("HideOwnerDuringUse", HideOwnerDuringUse);
    r.Field("HideObjectDuringUse", HideObjectDuringUse);
    r.Field("HideObjectDuringUseTricked", HideObjectDuringUseTricked);
    r.Field("HideChildRendererDuringUse", HideChildRendererDuringUse);
    r.Field("PawnToHideDuringUse", PawnToHideDuringUse);
    r.Field("ObjectToHideDuringUse", ObjectToHideDuringUse);
    r.Field("ObjectToHideDuringUseTricked", ObjectToHideDuringUseTricked);
    r.Field("ObjectToActivateDuringUse", ObjectToActivateDuringUse);
    r.Field("GameObjectToHideAfterUse", GameObjectToHideAfterUse);
    r.Field("GameObjectToHideAfterUseTricked", GameObjectToHideAfterUseTricked);
    r.Field("GameObjectToPrimeAfterUse", GameObjectToPrimeAfterUse);
    r.Field("GameObjectToPrimeAfterUseTricked", GameObjectToPrimeAfterUseTricked);
    r.Field("PrimeDelay", PrimeDelay);
    r.Field("PrimeTrickedDelay", PrimeTrickedDelay);
    r.Field("HideObjectDuringUseTrickedWithDelay", HideObjectDuringUseTrickedWithDelay);
    r.Field("HideObjectDuringUseTrickedDelay", HideObjectDuringUseTrickedDelay);
    r.Field("GameObjectToTrickAfterUse", GameObjectToTrickAfterUse);
    r.Field("CakeAction", CakeAction);
    r.Field("GiveFifi", GiveFifi);
    r.Field("RemoveFifi", RemoveFifi);
    r.Field("GiveSkates", GiveSkates);
    r.Field("RemoveSkates", RemoveSkates);
    r.Field("PostponeAlarm", PostponeAlarm);
    r.Field("PostponeAlarmDuringUseOnly", PostponeAlarmDuringUseOnly);
    r.Field("AlertNext", AlertNext);
    r.Field("MutexAction", MutexAction);
    r.Field("MutexLoopingAnimation", MutexLoopingAnimation);
    r.Field("DoorsToUnlock", DoorsToUnlock);
    r.Field("ItemsToUnlock", ItemsToUnlock);
    r.Field("ItemsToUnlockWhenTricked", ItemsToUnlockWhenTricked);
    r.Field("PawnToAbortMutexOnFinish", PawnToAbortMutexOnFinish);
    r.Field("ItemToStopInfiniteAnimation", ItemToStopInfiniteAnimation);
    r.Field("PawnToStopInfiniteAnimation", PawnToStopInfiniteAnimation);
    r.Field("PawnToStopInfiniteAnimationWhenTricked", PawnToStopInfiniteAnimationWhenTricked);
    r.Field("PawnToIgnoreInfiniteAnimationOnce", PawnToIgnoreInfiniteAnimationOnce);
    r.Field("PawnToIgnoreInfiniteAnimationOnceWhenNotTricked", PawnToIgnoreInfiniteAnimationOnceWhenNotTricked);
    r.Field("PawnToIgnoreInfiniteAnimationOnceOnEnd", PawnToIgnoreInfiniteAnimationOnceOnEnd);
    r.Field("IgnoreNextActionAfterUrgentMove", IgnoreNextActionAfterUrgentMove);
    r.Field("GameObjectToShowAfterUse", GameObjectToShowAfterUse);
    r.Field("RemoveActionAfterUse", RemoveActionAfterUse);
    r.Field("ChangeLayerInLinkedTricked", ChangeLayerInLinkedTricked);
    r.Field("LayerToChange", LayerToChange);
    r.Field("PawnToChangeLayer", PawnToChangeLayer);
    r.Field("ItemToChangeLayer", ItemToChangeLayer);
}

}  // namespace zdr
