// Priming: the item's prepared (switched, filled) state and how Pranko
// brings it about.
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/world/NamedRules.h"
#include "game/world/Pawn.h"
#include "game/world/IItemPlayer.h"
#include "game/world/Item.h"

namespace zdr {

// Sets the flag first, then lets each following step read it back to adjust place and looks. A
// refusal while tricked returns before anything changes and tells the caller nothing, so callers
// that depend on the result must test Primed afterwards, as PrankoPrimeChain does.
void Item::SetPrimed(bool primed) {
    if (DontPrimeWhileTricked && IsTricked()) return;
    Primed = primed;
    // Not idempotent on purpose: each call moves the use point again.
    if (Named().OnPrimeChanged(*this)) {
    } else if (Primed) {
        // With DeltaLocation at 2 and DeltaPrimedLocation at 3 on one axis, priming twice gives 8,
        // and one unpriming then gives 5. Named rules that answer true skip both shifts.
        DeltaLocation = DeltaLocation + DeltaPrimedLocation;
        SetPosition(position() + PrimedOffset);
    } else {
        DeltaLocation = DeltaLocation - DeltaPrimedLocation;
    }
    // Objects have no scale of their own here; the picture takes it.
    if (ChangeScaleWhenPrimed && Primed)
        if (engine::SpriteRenderer* picture = FirstRenderer()) picture->size = {PrimedScale.x, PrimedScale.y};
    if (Primed && !PrimedMouseOverIconName.empty()) LoadMouseOverIcon(PrimedMouseOverIconName);
    if (ShowOnlyWhenPrimed) {
        IsHidden = !Primed;
        if (ItemAnimationController* controller = AnimController.get()) controller->Hidden = !Primed;
        if (engine::SpriteRenderer* picture = FirstRenderer()) picture->SetEnabled(Primed);
    }
    if (HideWhenPrimed) SetActiveObjectHidden(Primed);
    if (Primed && PrimedMaterial)
        if (engine::SpriteRenderer* picture = FirstRenderer()) picture->texture = PrimedMaterial;
    // The other object's picture runs opposite to this item's state, so unpriming brings it back.
    if (engine::GameObject* other = ObjectToHideWhenPrimed.get())
        if (auto* picture = other->GetComponentInChildren<engine::SpriteRenderer>(true)) picture->SetEnabled(!Primed);
}

// Starts each chain with an empty set, so the loop guard lasts for one call and a later call can
// prime the same items again.
bool Item::PrankoPrime(Pawn* pawn) {
    std::unordered_set<const Item*> visited;
    return PrankoPrimeChain(pawn, visited);
}

bool Item::PrankoPrimeChain(Pawn* pawn, std::unordered_set<const Item*>& visited) {
    // Recorded before the link is followed, so an item that links to itself is caught too. With A
    // leading to B and B back to A, B finds A in the set and A is not primed a second time.
    visited.insert(this);
    Pawn* pranko = IItemPlayer::Of(pawn) ? pawn : Pranko.get();
    IItemPlayer* player = IItemPlayer::Of(pranko);
    // Priming the object in use when none is in use does nothing.
    auto changeUsedType = [&] {
        if (PrimedInventoryType == InventoryType::IT_NONE || !player) return;
        if (const std::shared_ptr<Inventory> inv = player->UsedInventory()) inv->ChangeType(PrimedInventoryType);
    };
    // Has to come before the removal below, which reads the type of the object in use after this
    // change.
    changeUsedType();
    SetPrimed(true);
    // Works once: the flag is cleared so that later primings leave the picture alone. It follows
    // SetPrimed because ShowOnlyWhenPrimed switches the picture on there.
    if (DisableMesh && Primed) {
        DisableMesh = false;
        if (engine::SpriteRenderer* picture = FirstRenderer()) picture->SetEnabled(false);
    }
    if (DisableColliderWhenPrimed) SetColliderEnabled(false);
    if (RemoveInventoryAfterRequirePriming && player)
        if (const std::shared_ptr<Inventory> inv = player->UsedInventory()) player->RemoveInventory(inv->Type);
    if (Item* next = ObjectToPrimeWhenPrimed.get()) {
        if (visited.count(next)) {
            engine::Log::Warning(gameObject().path(), ": Item.ObjectToPrimeWhenPrimed: the chain leads back to ",
                                 next->gameObject().path(), "; it stops there");
        } else {
            // Runs the rest of the chain first. With A, B and C in a row, C's rules hear of it
            // before B is unlocked and B's rules are told.
            next->PrankoPrimeChain(pawn, visited);
            if (UnlockObjectToPrime) next->Locked = false;
            next->Named().OnPrimedByChain(*next, player);
        }
    }
    if (PrankoPrimeAnimation && !PrankoPrimeAnimation->empty() && pranko && pranko->AnimController) {
        engine::Ref<Item> self(this);
        pranko->AnimController->PlayAnimationSequence(PrankoPrimeAnimation, [self] {
            return self ? self->ReturnPrankoToStand() : false;
        });
        // Here the second type change is left to ReturnPrankoToStand.
        return true;
    }
    // Repeated because the removal or the chain may have changed the object in use. If this item
    // gives type X and the next one Y, the chain leaves Y and this puts X back.
    changeUsedType();
    return true;
}

// Works on the stored Pranko, not on the pawn given to the chain, and answers false on both paths.
bool Item::ReturnPrankoToStand() {
    IItemPlayer* player = IItemPlayer::Of(Pranko.get());
    if (!player) return false;
    player->Stand();
    if (PrimedInventoryType != InventoryType::IT_NONE)
        if (const std::shared_ptr<Inventory> inv = player->UsedInventory()) inv->ChangeType(PrimedInventoryType);
    return false;
}

}  // namespace zdr
