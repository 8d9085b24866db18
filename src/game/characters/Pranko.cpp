/*
 * Handles Pranko's frame state, hiding, inventory access and entrance. Start locks input until the
 * entrance is finished, and Update then runs the entrance countdown, postponed alerts and the lock
 * held during the trick camera. Inventory calls are forwarded to the InventoryManager, and menu
 * and tooltip calls to the current front end or HUD. Each of these is looked up on every call, and
 * when it is absent the call does nothing or answers null or false.
 */
#include "game/characters/Pranko.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/core/RefereeEvents.h"
#include "game/characters/IPrankoHud.h"
#include "game/characters/IPrankoMenus.h"
#include "game/core/LocalizationManager.h"
#include "game/items/HideItem.h"
#include "game/world/IItemHud.h"
#include "game/world/Inventory.h"
#include "game/items/InventoryManager.h"
#include "game/items/SearchBehavior.h"
#include "game/items/SearchItem.h"
#include "game/world/Item.h"
#include "game/world/Door.h"
#include "game/nav/Step.h"
#include "game/nav/Zone.h"

namespace zdr {
namespace {

float Now() { return static_cast<float>(engine::Time::time); }

// Saves a square root, so limits compared with it must be squared too: a velocity of (3, 4, 0)
// gives 25, not 5.
float SquaredSpeed(const engine::Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

}  // namespace

// ---- inventory and small operations ----------------------------------------

std::shared_ptr<Inventory> Pranko::UsedInventory() const {
    const InventoryManager* manager = InvManager.get();
    return manager ? manager->UsedInventory : nullptr;
}

void Pranko::SetUsedInventory(std::shared_ptr<Inventory> inventory) {
    // State has to be chosen before the move below, which leaves the pointer null. It changes even
    // when there is no manager to store the inventory.
    State = inventory ? PrankoState::Action : PrankoState::Hover;
    if (InventoryManager* manager = InvManager.get()) manager->UsedInventory = std::move(inventory);
}

void Pranko::SetCurrentInventory(std::shared_ptr<Inventory> inventory) {
    if (InventoryManager* manager = InvManager.get()) manager->SetCurrentInventory(std::move(inventory));
}

void Pranko::AddInventory(const std::vector<std::shared_ptr<Inventory>>& items) {
    if (InventoryManager* manager = InvManager.get()) manager->AddInventory(items);
}

bool Pranko::IsUsingInventory(InventoryType type) const {
    const InventoryManager* manager = InvManager.get();
    return manager && manager->IsUsingInventory(type);
}

bool Pranko::UsedInventoryBlocksDoors() const {
    // The local shared pointer keeps the inventory alive while both of its fields are read.
    const std::shared_ptr<Inventory> used = UsedInventory();
    return used && (used->Item || used->Type == InventoryType::IT2_Knife);
}

bool Pranko::HasInventory(InventoryType type) const {
    const InventoryManager* manager = InvManager.get();
    return manager && manager->HasInventory(type);
}

void Pranko::RemoveInventory(InventoryType type) {
    if (InventoryManager* manager = InvManager.get()) manager->RemoveInventory(type);
}

void Pranko::SetItemToShowAfterAnim(Item* item) { ItemToShowAfterAnim = item; }

void Pranko::HideIn(Item* hideItem) {
    if (auto* place = dynamic_cast<HideItem*>(hideItem)) Hide(place);
}

void Pranko::OnSearchItemUsed(Item* searchItem) {
    if (zdr::SearchBehavior* b = SearchBehavior.get()) b->OnSearchItemUsed(dynamic_cast<SearchItem*>(searchItem));
}

// Reads and clears in one step, so one stored click is reported to a single caller and the next
// call gets false.
bool Pranko::TakeMouseClickAfterDexterity() {
    const bool was = MouseClickAfterDexterity;
    MouseClickAfterDexterity = false;
    return was;
}

void Pranko::ClearTooltip() {
    if (IItemHud* hud = IItemHud::Current()) hud->ClearPermanentTooltip();
}

void Pranko::Hide(HideItem* hideItem) {
    SetHidden(true);
    HidingItem = hideItem;
    LastHidingItem = hideItem;
}

void Pranko::Unhide() {
    SetHidden(false);
    if (AnimController) AnimController->Hidden = false;
    // Copied before HidingItem is reset, so the place he has just left stays known.
    LastHidingItem = HidingItem;
    if (HideItem* place = HidingItem.get()) {
        // Cleared before Leave runs, so code reached from there already finds him without a hiding
        // place. The local pointer is what still reaches the item.
        HidingItem.reset();
        place->Leave();
    }
    WasHiding = true;
}

void Pranko::SetHidden(bool hidden) { Hiding = hidden; }

void Pranko::Stand() {
    if (AnimController) AnimController->SwitchToStandAnimation();
}

void Pranko::PlayWhatsUp() { PlaySingleAnimation(AnimationState::WhatsUp); }

void Pranko::PlaySingleAnimation(AnimationState anim) {
    if (AnimController) AnimController->PlaySingleAnimation(anim);
}

void Pranko::Freeze() {
    Frozen = true;
    PauseMovement();
}

void Pranko::UnFreeze() {
    Frozen = false;
    UnPauseMovement();
}

// Standing still or moving very slowly counts as sneaking even with the toggle off. With a limit
// of 4, a speed of 1.5 gives 2.25 and passes.
bool Pranko::IsSneaking() const { return Sneaking || SquaredSpeed(Velocity) < MinimumVelocitySquared; }

// Only x decides, and the limit itself is outside: with a threshold of 10 and a target of 100, x
// 95 is there and x 110 is not.
bool Pranko::IsAtLocation(float x, float /*y*/) const { return std::abs(position().x - x) < ScriptLocationThreshold; }

void Pranko::PlayCantUseAnimation() { PlaySingleAnimation(AnimationState::NoNo); }

void Pranko::ToggleMenu() {
    if (IPrankoMenus* menus = IPrankoMenus::Current()) menus->ToggleInGameMenu();
}

// Looks at the in-game menu alone; an open exit question doesn't count.
bool Pranko::HasAnyMenuOpen() const {
    const IPrankoMenus* menus = IPrankoMenus::Current();
    return menus && menus->IsInGameMenuOn();
}

void Pranko::ToggleSneak() {
    MbSneakToggle = !MbSneakToggle;
    // On a ZDR2Path the toggle still flips, but both sneak flags stay false.
    Sneaking = SneakFlag = MbSneakToggle && !ZDR2Path;
    // Refreshed only while he moves, so that a standing pose isn't replaced by a walk.
    if (AnimController && AnimController->IsMoving()) UpdateWalkingAnimation();
}

// ---- start and frame -------------------------------------------------------

void Pranko::Start() {
    Pawn::Start();
    // When play stops he takes no more taps (a tap waiting for his animation
    // goes with the game) and his tooltip goes.
    if (IGameInfo* game = IGameInfo::Current())
        if (RefereeEvents* events = game->Events())
            events->GameEnding.Subscribe(*this, [this] {
                InputLocked = true;
                HasMouseInputStored = false;
                ClearTooltip();
            });
    if (AnimController) {
        // The delegate holds a Ref instead of a bare this and resolves it at each call, answering
        // false when it gives null.
        engine::Ref<Pranko> self(this);
        AnimController->SetBlockingAnimationEndedDelegate([self](AnimationState anim) {
            Pranko* p = self.get();
            return p && p->OnBlockingAnimationEnded(anim);
        });
    }
    // Idle time counts from here, not from time zero.
    LastInputTime = Now();
    SetHidden(false);
    engine::Vector3 start;
    zdr::Zone* startZone = nullptr;
    // When the game gives no start place, he keeps the position and zone he already has.
    if (IGameInfo* game = IGameInfo::Current(); game && game->GetStartPlace(start, startZone)) {
        SetPosition(start);
        Zone = startZone;
    }
    TouchStartedTime = -1;
    InputLocked = !FinishedEntrance;
}

// Each field holds a lookup key before the call and the text after it, so this must run once: a
// second run would use the text as a key.
void Pranko::LoadLocalizationData() {
    for (std::string* key : {&UseString, &WithString, &EmptyUseString, &LookAtString, &OpenString, &ExamineString,
                             &HideString, &GoToString, &EndString, &ExitConfirmMessage})
        *key = LocalizationManager::GetString(*key);
}

void Pranko::Update() {
    Pawn::Update();
    // Stays on the last target when the path has no current step or the step has no target.
    if (const Step* step = CurrentStep(); step && step->Target) itemAux = step->Target;
    // DexterityAux is a latch, set before the call, so a finished dexterity game leads to one
    // TryUseItem even though DexterityDone stays up.
    if (DexterityDone && !DexterityAux) {
        DexterityAux = true;
        TryUseItem();
    }
    UpdateEntrance();
    if (PostponeAlert && !AnimationsInProgress) {
        // Lowered before SeeAlerter runs, so if that call postpones the alert again, the new
        // request isn't wiped out.
        PostponeAlert = false;
        SeeAlerter(Alerter.get());
    }
    UpdateUseAnimationHiding();
    IGameInfo* game = IGameInfo::Current();
    if (game && game->GetIsTrickCameraOn()) {
        InputLocked = true;
        // Remembers that the camera took the lock. Once the camera is off, the branch below
        // releases it a single time, and waits while a dexterity game is on.
        UnlockOneTime = true;
    } else if (UnlockOneTime && !(game && game->GetIsDexterityOn())) {
        InputLocked = false;
        UnlockOneTime = false;
    }
}

void Pranko::UpdateEntrance() {
    // A timer placed at 0 or below never starts the entrance from here, and a timer that has run
    // out can't start it twice. From 1.0 with frames of 0.4 it reads 0.6, 0.2, then -0.2, and the
    // third frame goes on.
    if (FinishedEntrance || !CanStart || EntranceTimer <= 0) return;
    EntranceTimer -= engine::Time::deltaTime;
    if (EntranceTimer > 0) return;
    IGameInfo* game = IGameInfo::Current();
    if (!game || !game->GetEntranceLocation(MoveLocation)) {
        // A level without an entrance zone starts with him where he stands.
        FinishedEntrance = true;
        OnFinishedEntrance();
        return;
    }
    // The entrance point is a place in the entrance zone, picked from in front.
    MoveLocation.z -= 100;
    // FinishedEntrance is still false on this path; he has only begun to walk to MoveLocation,
    // which GetEntranceLocation filled in.
    StartMoveToLocation();
}

void Pranko::UpdateIdle() {
    if (SquaredSpeed(Velocity) > 0) {
        LastInputTime = Now();
        return;
    }
    // The limit itself is still too early: with a threshold of 10 and the last input at 20, time
    // 30 plays nothing and the first update after it may.
    if (Hiding || Now() - LastInputTime <= IdleThreshold) return;
    // Restarted even if nothing can play, so the next try comes a full threshold later.
    LastInputTime = Now();
    if (ZDR2Path || IdleAnimations.empty() || !AnimController) return;
    // IdleAnimations was found non-empty above, so there is an index to pick; the lookup relies on
    // Range leaving out its upper bound.
    const int i = engine::Random::Range(0, static_cast<int>(IdleAnimations.size()));
    AnimController->PlaySingleAnimation(IdleAnimations[static_cast<std::size_t>(i)]);
}

// Start overwrites Hiding and InputLocked, so values given to these two fields before it runs are
// lost.
void Pranko::Reflect(engine::Reflector& r) {
    Pawn::Reflect(r);
    r.Field("InvManager", InvManager);
    r.Field("SearchBehavior", SearchBehavior);
    r.Field("State", State);
    r.Field("IdleAnimations", IdleAnimations);
    r.Field("IdleThreshold", IdleThreshold);
    r.Field("UseString", UseString);
    r.Field("WithString", WithString);
    r.Field("EmptyUseString", EmptyUseString);
    r.Field("LookAtString", LookAtString);
    r.Field("OpenString", OpenString);
    r.Field("ExamineString", ExamineString);
    r.Field("HideString", HideString);
    r.Field("GoToString", GoToString);
    r.Field("EndString", EndString);
    r.Field("ExtraDeltaHeight", ExtraDeltaHeight);
    r.Field("ExitConfirmMessage", ExitConfirmMessage);
    r.Field("EntranceClap", EntranceClap);
    r.Field("WinAnimation", WinAnimation);
    r.Field("LoseAnimation", LoseAnimation);
    r.Field("PortalSneakUpAnimation", PortalSneakUpAnimation);
    r.Field("PortalSneakDownAnimation", PortalSneakDownAnimation);
    r.Field("Frozen", Frozen);
    r.Field("InputLocked", InputLocked);
    r.Field("Sneaking", Sneaking);
    r.Field("Hiding", Hiding);
    r.Field("IsPlayingFinish", IsPlayingFinish);
    r.Field("HasMouseInputStored", HasMouseInputStored);
    r.Field("ShortFearAnimationRight", ShortFearAnimationRight);
    r.Field("ShortFearAnimationLeft", ShortFearAnimationLeft);
    r.Field("FearLeftRepeat", FearLeftRepeat);
    r.Field("FearRightRepeat", FearRightRepeat);
    r.Field("EntranceTimer", EntranceTimer);
    r.Field("DeltaDescriptionLocation", DeltaDescriptionLocation);
    r.Field("ZDR2Path", ZDR2Path);
    r.Field("ItemBehavior", ItemBehavior);
    r.Field("HideItemToChangeLayer", HideItemToChangeLayer);
    r.Field("InDexterity", InDexterity);
    r.Field("DexterityDone", DexterityDone);
}

}  // namespace zdr
