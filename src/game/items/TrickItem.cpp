/*
 * Keeps the state, looks and texts of an item that can be tricked, alone or through another item
 * it depends on. IsTricked is the central question: it weighs the item's own flags against those
 * of DependsOn, and most looks and texts follow its answer. Start registers the item with its zone
 * and links it back to the item it depends on, so that PlayItemAnimation can pass an animation
 * along the chain of dependants. Short animations end in OnItemAnimationCompleted, which leads
 * back to the idle look. A FuckedUp item counts as not tricked and has looks and texts of its own.
 */
#include "game/items/TrickItem.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/NamedRules.h"
#include "game/core/LocalizationManager.h"
#include "game/nav/Zone.h"
#include "game/world/IDexterityGame.h"

namespace zdr {

TrickItem::TrickItem() { Animation = AnimationState::MakeTrick; }

// ---- state -----------------------------------------------------------------

bool TrickItem::IsTricked() const {
    // These two win over everything below, including a trick on the item it depends on.
    if (WasPriming || FuckedUp) return false;
    // With UseAtOtherPlace or Neutral the item's own trick does not count by itself; the answer
    // then rests on DependsOn.
    if (Tricked && !UseAtOtherPlace && !Neutral) return true;
    const Item* depends = DependsOn.get();
    // The other item must have both flags set. If UseDependsOnWhenTricked is on, this item must be
    // Tricked too: with its own flag false the result is !(true && true), so false. Only the other
    // item's fields are read, not its IsTricked, so items that depend on each other cannot
    // recurse.
    if (depends && depends->Tricked && depends->GotTricked) return !(UseDependsOnWhenTricked && !Tricked);
    return false;
}

int TrickItem::GetTrickScore() const { return CompoundDone() ? CompoundTrickScore : TrickScore; }

// The one to repair may be the item this one depends on; without FixDependsOn or a DependsOn it is
// this item, so the result is never null.
Item* TrickItem::GetTrickedItemToFix() {
    if (Item* depends = DependsOn.get(); depends && FixDependsOn) return depends;
    return this;
}

bool TrickItem::CauseRushToToilet() const {
    if (RushToToilet) return true;
    // Once this item is Tricked itself, only its own RushToToilet counts and the other item is no
    // longer asked.
    if (Tricked || !DependsOn) return false;
    const auto* depends = dynamic_cast<const TrickItem*>(DependsOn.get());
    return depends && depends->Tricked && depends->RushToToilet;
}

// ---- start and frame -------------------------------------------------------

void TrickItem::Start() {
    Item::Start();
    AtHome = true;
    // An item without a zone skips all of this, so the zone has no entry from here to notice it by
    // or to play its enter and leave animations.
    if (zdr::Zone* zone = Zone.get()) {
        if (NoticeWhenEnterZone) zone->NoticeOnEnterItems.emplace_back(this);
        if (NoticeWhenWalkNearby) zone->NoticeWhenNearItems.emplace_back(this);
        if (EnterZone != ItemAnimationState::NONE) zone->ZoneEnter.emplace_back(this);
        if (LeaveZone != ItemAnimationState::NONE) zone->ZoneLeave.emplace_back(this);
    }
    if (!DontPlayIdleOnStart) ReturnToIdleAnimation();
    // The back link that PlayItemAnimation follows. It holds one item only: if two depend on the
    // same one, the later to start replaces the earlier.
    if (auto* depends = dynamic_cast<TrickItem*>(DependsOn.get())) depends->Dependant = this;
}

void TrickItem::Update() {
    // UseOnce is rewritten every frame from Tricked, so such an item can be used again until it is
    // tricked, and again after the trick is undone. A value set elsewhere, as in
    // PrankoUseRules::Accept, does not last past the next frame.
    if (Item* linked = LinkedItemTrick.get(); linked && UseMultipleTimes) linked->UseOnce = linked->Tricked;
    if (UseMultipleTimes) UseOnce = Tricked;
    Item::Update();
    if (Dexterity.Enabled)
        if (IDexterityGame* game = GetComponent<IDexterityGame>()) game->OnGuardedItemFrame();
}

void TrickItem::LoadLocalizationData() {
    Item::LoadLocalizationData();
    // The field holds a key before this call and the text after it, so a second call would look up
    // the text as if it were a key.
    ItemInUseString = LocalizationManager::GetString(ItemInUseString);
}

// ---- looks -----------------------------------------------------------------

void TrickItem::PlayItemAnimation(ItemAnimationState anim) {
    // Dependants may point back round: each item plays once. Chains are a
    // few items long and Grumbold plays one on every use, so the ones seen
    // sit on the stack (a longer chain spills to the heap).
    std::array<const TrickItem*, 16> near{};
    std::size_t seen = 0;
    std::unordered_set<const TrickItem*> far;
    // True the first time an item is met, false after that. If A and B are each other's
    // dependants, the calls give true for A, true for B and false for A, which ends the loop. The
    // first 16 items are found by a linear search and the 17th is the first to go into the set.
    const auto firstVisit = [&](const TrickItem* item) {
        if (std::find(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(seen), item) !=
            near.begin() + static_cast<std::ptrdiff_t>(seen))
            return false;
        if (seen < near.size()) {
            near[seen++] = item;
            return true;
        }
        return far.insert(item).second;
    };
    // The same animation goes to each item, but each plays it by its own settings, so one may loop
    // it while the next plays it once.
    for (TrickItem* item = this; item && firstVisit(item);) {
        ItemAnimationController* c = item->AnimController.get();
        // An item that does not animate, or has no controller, is passed over without breaking the
        // chain.
        if (item->Animating && c) {
            if (anim != ItemAnimationState::NONE) {
                if (item->HideWhenNotAnimating) c->Hidden = false;
                if (item->UseAnimationType)
                    c->PlayAnimationDirectly(anim);
                else if (item->Looping)
                    c->PlayLoopingAnimation(anim);
                else
                    c->PlaySingleAnimation(anim);
            } else if (item->HideWhenNotAnimating) {
                // NONE is a request to hide, and without HideWhenNotAnimating it does nothing, so
                // the running animation stays.
                c->Hidden = true;
            }
        }
        // Each item decides whether its own dependant follows. NONE stops at the first item, so
        // hiding never spreads down the chain.
        if (!item->AnimateDependant || anim == ItemAnimationState::NONE) break;
        item = dynamic_cast<TrickItem*>(item->Dependant.get());
    }
}

// Unlike PlayItemAnimation this drives only the item's own controller: dependants are left out and
// Animating is not asked. A null or empty sequence changes nothing, so a hidden item then stays
// hidden.
void TrickItem::PlayItemSequence(const ItemSequence& sequence) {
    ItemAnimationController* c = AnimController.get();
    if (!c || !sequence || sequence->empty()) return;
    c->Hidden = false;
    c->PlayAnimationSequence(sequence);
}

// The first state that fits wins: FuckedUp, tricked, the forced primed look, then normal. A
// sequence that is switched on but null or empty falls back to the single idle animation.
void TrickItem::ReturnToIdleAnimation() {
    if (FuckedUp) {
        PlayItemAnimation(IdleFuckedUp);
    } else if (IsTricked() && (Tricked || !IgnoreDependsOnWhenFixed)) {
        if (PlayIdleTrickedSequence && IdleTrickedSequence && !IdleTrickedSequence->empty()) {
            IdleAnimationInProcess = true;
            PlayItemSequence(IdleTrickedSequence);
        } else {
            PlayItemAnimation(IdleTricked);
        }
    } else if (Primed && ForcePrimedAnimationOnStart) {
        // The primed look stays.
    } else if (PlayIdleNormalSequence && IdleNormalSequence && !IdleNormalSequence->empty()) {
        PlayItemSequence(IdleNormalSequence);
    } else {
        PlayItemAnimation(IdleNormal);
    }
}

void TrickItem::SetPrimed(bool primed) {
    Item::SetPrimed(primed);
    // Only priming starts a look. When the flag is cleared the old look stays until something else
    // is played, for example by ReturnToIdleAnimation.
    if (primed) PlayPrimedLook();
}

void TrickItem::PlayPrimedLook() {
    if (FuckedUp)
        PlayItemAnimation(PrimedFuckedUp);
    else if (IsTricked() && PrimedTricked != ItemAnimationState::NONE)
        PlayItemAnimation(PrimedTricked);
    else
        PlayItemAnimation(PrimedNormal);
}

void TrickItem::PlayReady() {
    if (Ready == ItemAnimationState::NONE || IsTricked()) return;
    // PlayItemAnimation shows a hidden item only when HideWhenNotAnimating is set, so the
    // controller is made visible here for the others.
    if (AnimController) AnimController->Hidden = false;
    PlayItemAnimation(Ready);
}

void TrickItem::PlayZoneEnter() {
    // A tricked item keeps its tricked look when someone comes in; the enter animation would
    // replace it.
    if (!IsTricked()) PlayItemAnimation(EnterZone);
}

void TrickItem::PlayZoneLeave() {
    if (IsTricked()) return;
    // Made visible first for the same reason as in PlayReady.
    if (AnimController) AnimController->Hidden = false;
    PlayItemAnimation(LeaveZone);
}

void TrickItem::OnMouseHover() {
    if (!Animating || HoverAnim == ItemAnimationState::NONE || IsTricked()) return;
    // Without this test each further call during the hover would start the animation again from
    // the beginning.
    if (AnimController && AnimController->IsPlaying(HoverAnim)) return;
    PlayItemAnimation(HoverAnim);
}

void TrickItem::PlayAlertAnimation() {
    PlayItemAnimation(AlertAnimation);
    // The named rule hears of an alert only for items with this flag, and after the collider is
    // on.
    if (EnableColliderWhenAlerted) {
        SetColliderEnabled(true);
        Named().OnAlerted(*this);
    }
}

bool TrickItem::OnItemAnimationCompleted(ItemAnimationState anim) {
    // Called before the return to idle, so a look the rule starts here gives way to the idle look
    // when one of the animations below has ended.
    Named().OnItemAnimationEnds(*this, anim);
    // The end of a use animation leads back to idle only with AnimateAfterUse; otherwise its last
    // look stays.
    const bool afterUse = AnimateAfterUse && (anim == UseNormal || anim == UseTricked);
    if (anim == EnterZone || anim == LeaveZone || anim == HoverAnim || afterUse) ReturnToIdleAnimation();
    return false;
}

void TrickItem::SetTrickedObjectHidden(bool hidden) {
    if (engine::GameObject* picture = TrickedObject.get()) picture->SetActive(!hidden);
}

void TrickItem::SetActiveObjectHidden(bool hidden) {
    // A tricked item with a picture of its own for that state switches only the picture; the
    // normal object keeps its visibility. Without such a picture the normal object is switched,
    // tricked or not.
    if (Tricked && TrickedObject) {
        SetTrickedObjectHidden(hidden);
        return;
    }
    SetObjectHidden(hidden);
}

// ---- texts -----------------------------------------------------------------

std::string TrickItem::GetNameString() const {
    if (FuckedUp) return NameFuckedupString;
    // CompoundTricked alone gives the compound name; together with Tricked it gives the compound
    // tricked name. Both come before the plain tricked name.
    if (Compound && CompoundTricked) return Tricked ? NameCompoundTrickedString : NameCompoundString;
    // This covers a trick that comes through DependsOn, where the item's own Tricked may be false.
    if (CheckDependsOnTricked && IsTricked()) return NameTrickedString;
    return Item::GetNameString();
}

std::string TrickItem::GetWithString() const {
    if (FuckedUp) return WithFuckedupString;
    if (Compound && CompoundTricked) return Tricked ? WithCompoundTrickedString : WithCompoundString;
    // Tricked is read directly as well, so a Neutral item still gets the tricked text although
    // IsTricked may be false for it. Tricked also comes before Primed, so an item that is both
    // shows the tricked text.
    if ((CheckDependsOnTricked && IsTricked()) || Tricked) return WithTrickedString;
    if (Primed) return WithPrimedString;
    return WithString;
}

// PrankoUseRules shows this text for a locked item and for a used one whose trick is still
// pending, so a change in the order here changes those tooltips too.
std::string TrickItem::GetDescriptionString() const {
    if (FuckedUp) return DescriptionFuckedupString;
    if (Compound && CompoundTricked) return Tricked ? DescriptionCompoundTrickedString : DescriptionCompoundString;
    if (CheckDependsOnTricked && IsTricked()) return DescriptionTrickedString;
    return Item::GetDescriptionString();
}

void TrickItem::CheckDescriptionTooltip() {
    // While Grumbold sleeps in the bed, the in-use text replaces the base class's check
    // altogether.
    if (IsBed && IsGrumboldSleeping) {
        ShowItemTooltip(ItemInUseString);
        return;
    }
    Item::CheckDescriptionTooltip();
}

void TrickItem::Reflect(engine::Reflector& r) {
    // Visited before the fields of Item, while all the others come after them; code that relies on
    // the visiting order has to expect this one first.
    r.Field("CauseSicknessWhenTricked", CauseSicknessWhenTricked);
    Item::Reflect(r);
    r.Field("Compound", Compound);
    r.Field("CompoundTricked", CompoundTricked);
    r.Field("CompoundRequiredInventory", CompoundRequiredInventory);
    r.Field("CompoundTrickedAnim", CompoundTrickedAnim);
    r.Field("CompoundDoubleTrickedAnim", CompoundDoubleTrickedAnim);
    r.Field("GrumboldCompoundUseTricked", GrumboldCompoundUseTricked);
    r.Field("ZornaCompoundUseTricked", ZornaCompoundUseTricked);
    r.Field("TrickedObject", TrickedObject);
    r.Field("NoticeWhenEnterZone", NoticeWhenEnterZone);
    r.Field("NoticeWhenWalkNearby", NoticeWhenWalkNearby);
    r.Field("DestroyAfterUseTricked", DestroyAfterUseTricked);
    r.Field("RemoveFromRoutineAfterUseTricked", RemoveFromRoutineAfterUseTricked);
    r.Field("RemoveFromRoutineAfterFirstUse", RemoveFromRoutineAfterFirstUse);
    r.Field("KeepAfterUse", KeepAfterUse);
    r.Field("UseAtOtherPlace", UseAtOtherPlace);
    r.Field("ShouldReturn", ShouldReturn);
    // The link in the other direction, Dependant, is not listed here; Start sets it from this
    // field.
    r.Field("DependsOn", DependsOn);
    r.Field("DependsOnZDR2", DependsOnZDR2);
    r.Field("UseDependsOnWhenTricked", UseDependsOnWhenTricked);
    r.Field("FixDependsOn", FixDependsOn);
    r.Field("AnimateDependant", AnimateDependant);
    r.Field("Neutral", Neutral);
    r.Field("Animating", Animating);
    r.Field("Looping", Looping);
    r.Field("HideWhenNotAnimating", HideWhenNotAnimating);
    r.Field("UseAnimationType", UseAnimationType);
    r.Field("IdleNormal", IdleNormal);
    r.Field("IdleTricked", IdleTricked);
    r.Field("IdleLinkedTricked", IdleLinkedTricked);
    r.Field("SecondIdleTricked", SecondIdleTricked);
    r.Field("IdleFuckedUp", IdleFuckedUp);
    r.Field("PlayIdleNormalSequence", PlayIdleNormalSequence);
    r.Field("IdleNormalSequence", IdleNormalSequence);
    r.Field("PlayIdleTrickedSequence", PlayIdleTrickedSequence);
    r.Field("IdleTrickedSequence", IdleTrickedSequence);
    r.Field("UseNormal", UseNormal);
    r.Field("UseTricked", UseTricked);
    r.Field("UseFuckedUp", UseFuckedUp);
    r.Field("PlayUseNormalSequence", PlayUseNormalSequence);
    r.Field("UseNormalSequence", UseNormalSequence);
    r.Field("PlayUseTrickedSequence", PlayUseTrickedSequence);
    r.Field("UseTrickedSequence", UseTrickedSequence);
    r.Field("PrimedNormal", PrimedNormal);
    r.Field("PrimedTricked", PrimedTricked);
    r.Field("PrimedFuckedUp", PrimedFuckedUp);
    r.Field("AlarmAnimation", AlarmAnimation);
    r.Field("HoverAnim", HoverAnim);
    r.Field("AlertAnimation", AlertAnimation);
    r.Field("EnterZone", EnterZone);
    r.Field("LeaveZone", LeaveZone);
    r.Field("Ready", Ready);
    r.Field("BeforeAngry", BeforeAngry);
    r.Field("FuckedUp", FuckedUp);
    r.Field("BlockValveAfterFix", BlockValveAfterFix);
    r.Field("DependsPigKeys", DependsPigKeys);
    r.Field("PigKeys", PigKeys);
    r.Field("FixAll", FixAll);
    r.Field("TakeOffIronPrimed", TakeOffIronPrimed);
    r.Field("PigMilk", PigMilk);
    r.Field("DependsOnWhenShadeTricked", DependsOnWhenShadeTricked);
    r.Field("Kid", Kid);
    r.Field("AnimateAfterUse", AnimateAfterUse);
    r.Field("DontPlayIdleOnStart", DontPlayIdleOnStart);
    r.Field("ForceFuckedUpAnimWhenTricked", ForceFuckedUpAnimWhenTricked);
    r.Field("IgnoreDependsOnWhenFixed", IgnoreDependsOnWhenFixed);
    r.Field("ForcePrimedAnimationOnStart", ForcePrimedAnimationOnStart);
    r.Field("IsBed", IsBed);
    r.Field("ItemInUseString", ItemInUseString);
    r.Field("GiveBowlingBallWhenTricked", GiveBowlingBallWhenTricked);
    r.Field("RemoveBowlingBall", RemoveBowlingBall);
    r.Field("EnableColliderWhenAlerted", EnableColliderWhenAlerted);
    r.Field("DisableColliderAfterUse", DisableColliderAfterUse);
    r.Field("LetUntrickTrickedItem", LetUntrickTrickedItem);
    r.Field("SetTrickedOnItem", SetTrickedOnItem);
    r.Field("UseMultipleTimes", UseMultipleTimes);
    r.Field("TrickProgressBar", TrickProgressBar);
    r.Field("ExtraCoinLinkedTrick", ExtraCoinLinkedTrick);
    r.Field("PlayCustomTrickedSequence", PlayCustomTrickedSequence);
    r.Field("ShouldPlayGrumboldFuckedUpAnim", ShouldPlayGrumboldFuckedUpAnim);
    r.Field("CheckDependsOnTricked", CheckDependsOnTricked);
    r.Field("RushToToilet", RushToToilet);
    r.Field("ActivateItemTrick", ActivateItemTrick);
    r.Field("DogBasketBehavior210", DogBasketBehavior210);
}

}  // namespace zdr
