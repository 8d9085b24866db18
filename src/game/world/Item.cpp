/*
 * Sets up a usable world object and answers where a pawn should stand, whether it is in range and
 * which texts and icon to show. Start binds the named rules, fetches the characters and connects
 * the animation controller before it applies the primed state. OnEnable and OnDisable keep at most
 * one subscription to sequence steps, using its handle as the flag. The location methods share one
 * base, position plus DeltaLocation, and add offsets by role.
 */
#include "game/world/Item.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/core/LocalizationManager.h"
#include "game/world/IItemHud.h"
#include "game/world/IItemPlayer.h"
#include "game/world/NamedRulesRegistry.h"
#include "game/nav/Zone.h"

namespace zdr {

// The rules are looked up by object name and cached until the name changes. An empty result is
// cached too, and None() stands in for it, so callers get a usable reference. namedBound_ covers
// the first call, when an empty name would already equal namedFor_.
NamedRules& Item::Named() const {
    if (!namedBound_ || namedFor_ != name()) {
        namedFor_ = name();
        named_ = NamedRulesRegistry::Create(namedFor_);
        namedBound_ = true;
    }
    return named_ ? *named_ : NamedRules::None();
}

void Item::Start() {
    (void)Named();
    Actor::Start();
    if (IGameInfo* info = IGameInfo::Current()) {
        Grumbold = info->GetGrumbold();
        Pranko = info->GetPranko();
    }
    AnimController = GetComponentInChildren<ItemAnimationController>();
    if (AnimController) {
        AnimController->Owner = this;
        engine::Ref<Item> self(this);
        // The callback tests its reference first and answers false when the item is gone.
        AnimController->SetSingleAnimationEndedDelegate(
            [self](ItemAnimationState anim) { return self ? self->OnItemAnimationCompleted(anim) : false; });
    }
    // Passing the field to its own setter runs SetPrimed for the state the item starts in.
    SetPrimed(Primed);
    LoadMouseOverIcon(MouseOverSystemForTutorial && Locked ? MouseOverLockedIconName : MouseOverIconName);
    if (Pawn* pranko = Pranko.get(); pranko && PrankoPrimeAnimation)
        if (PawnAnimationController* controller = pranko->AnimController.get())
            for (AnimationState anim : *PrankoPrimeAnimation) controller->LoadAnimationTextureAsync(anim);
    for (Inventory& tip : InventoryTooltips) tip.Initialize(false);
    collider_ = GetComponent<engine::BoxCollider>();
}

void Item::OnEnable() {
    // A non-zero handle means already subscribed, so enabling twice adds no second handler.
    // EnableAnimIndexControl is tested here, so setting it later needs another OnEnable.
    if (!EnableAnimIndexControl || sequenceSubscription_) return;
    engine::Ref<Item> self(this);
    sequenceSubscription_ = AnimationControllerBase<AnimationState>::OnSequenceIndexChange.Subscribe(*this, [self] {
        if (Item* item = self.get()) item->OnSequenceIndexChanged();
    });
}

void Item::OnDisable() {
    if (!sequenceSubscription_) return;
    AnimationControllerBase<AnimationState>::OnSequenceIndexChange.Unsubscribe(sequenceSubscription_);
    // Clearing the handle lets OnEnable subscribe again and makes the repeated call from OnDestroy
    // harmless.
    sequenceSubscription_ = 0;
}

void Item::OnDestroy() { OnDisable(); }

// Each field goes in as a key and comes out as text, so a second call would look up the text as a
// key.
void Item::LoadLocalizationData() {
    for (std::string* key :
         {&NameString, &NamePrimedString, &NameTrickedString, &NameCompoundString, &NameCompoundTrickedString,
          &NameFuckedupString, &NameFixedString, &WithString, &WithPrimedString, &WithTrickedString,
          &WithCompoundString, &WithCompoundTrickedString, &WithFuckedupString, &WithFixedString, &HideString,
          &DescriptionString, &DescriptionPrimedString, &DescriptionTrickedString, &DescriptionCompoundString,
          &DescriptionLinkedTrickString, &DescriptionCompoundTrickedString, &DescriptionFuckedupString,
          &DescriptionFixedString, &NotPrimedTooltip, &MultipleItemsString, &SecondRequiredItemString})
        *key = LocalizationManager::GetString(*key);
}

engine::Vector3 Item::TargetLocation() const { return position() + DeltaLocation; }

engine::Vector3 Item::GetTargetLocation(const Pawn* pawn) const {
    return TargetLocationFor(pawn ? pawn->Role() : PawnRole::Other);
}

// With position x 10, DeltaLocation x 1 and DeltaZornaDoorLocation x 0.5, Zorna gets 11.5 and
// PawnRole::Other gets 11.
engine::Vector3 Item::TargetLocationFor(PawnRole role) const {
    engine::Vector3 p = position() + DeltaLocation;
    switch (role) {
        case PawnRole::Grumbold: return p + DeltaGrumboldDoorLocation;
        case PawnRole::Pranko: return p + DeltaPrankoDoorLocation;
        case PawnRole::Zorna: return p + DeltaZornaDoorLocation;
        case PawnRole::Mother: return p + DeltaMotherDoorLocation;
        default: return p;
    }
}

// Uses other offsets than TargetLocationFor: only Zorna and Mother have one, and the door offsets
// are left out.
engine::Vector3 Item::GetMoveLocation(const Pawn* pawn) const {
    const engine::Vector3 t = TargetLocation();
    if (!pawn) return t;
    if (pawn->Role() == PawnRole::Zorna) return t + DeltaZornaLocation;
    if (pawn->Role() == PawnRole::Mother) return t + DeltaMotherLocation;
    return t;
}

// The pawn must be in the same zone and strictly within UseDistance: with 0.5 and a spot at x 4, a
// pawn at 4.4 passes and one at 4.5 fails.
bool Item::IsAtUseRange(const Pawn* pawn) const {
    if (!pawn || pawn->Zone != Zone) return false;
    const engine::Vector3 m = GetMoveLocation(pawn);
    // Height counts only for walk-up items, and the DontUseOn pawn skips that test.
    if (ShouldWalkUp && DontUseOn.get() != pawn) {
        float tolerance = pawn->ItemUseHeightThreshold + DeltaUseHeight;
        if (const IItemPlayer* player = IItemPlayer::Of(pawn); player && UsePrankoExtraDeltaHeight)
            tolerance += player->GetExtraDeltaHeight();
        if (!(std::fabs(pawn->position().y - m.y) < tolerance)) return false;
    }
    return std::fabs(pawn->position().x - m.x) < UseDistance;
}

// Horizontal distance only, without role offsets. A null pawn gives 0, the same as standing on the
// spot.
float Item::GetDistanceToPawn(const Pawn* pawn) const {
    if (!pawn) return 0;
    return std::fabs(pawn->position().x - TargetLocation().x);
}

void Item::ShowItemTooltip(const std::string& text) {
    if (text.empty()) return;
    if (IItemHud* hud = IItemHud::Current()) hud->ShowItemTooltip(text, position() + DeltaDescriptionLocation, LongDescription);
}

void Item::ReflectZone(engine::Reflector& r) { r.Field("Zone", Zone); }

void Item::SetMouseOverNotLocked() { LoadMouseOverIcon(MouseOverIconName); }

// An empty name keeps the current icon.
void Item::LoadMouseOverIcon(const std::string& name) {
    if (name.empty()) return;
    // A missing picture leaves the icon empty (the loader warns).
    MouseOverIcon = engine::Resources::LoadTexture(MouseOverBasePath + name);
}

// The first match wins. The pointer leads into InventoryTooltips, so do not keep it across changes
// to that list.
const Inventory* Item::InventoryTooltipFor(InventoryType type) const {
    for (const Inventory& tip : InventoryTooltips)
        if (tip.Type == type) return &tip;
    return nullptr;
}

std::shared_ptr<Inventory> Item::FirstInventoryItem() const { return nullptr; }

void Item::SetColliderEnabled(bool on) {
    // collider_ is filled at the end of Start; the lookup below serves calls made before that.
    if (engine::BoxCollider* box = collider_.get()) box->SetEnabled(on);
    else if (auto* own = GetComponent<engine::BoxCollider>()) own->SetEnabled(on);
}

engine::SpriteRenderer* Item::FirstRenderer() const { return GetComponentInChildren<engine::SpriteRenderer>(true); }

}  // namespace zdr
