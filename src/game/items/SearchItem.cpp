/*
 * Runs a container that Pranko opens and empties, from showing it open to handing over its objects
 * and closing it again. PreUse opens it and starts a countdown, InternalUse passes the objects to
 * the player, and Update closes it when the time has run out. Separately, UpdateLook picks one of
 * four animations from the tricked and primed state, and the Aux flags keep it from starting the
 * same one every frame. InventoryItems is the shared state: once it is empty, InternalUse gives
 * nothing and OnGUI draws nothing.
 */
#include "game/items/SearchItem.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/ItemAnimationController.h"
#include "game/world/IItemPlayer.h"
#include "game/world/NamedRules.h"
#include "game/nav/Zone.h"
#include "game/world/IDexterityGame.h"

namespace zdr {

SearchItem::SearchItem() {
    Animation = AnimationState::TakeInventory;
    SearchingItem = true;
}

// May be null even for a list that is not empty, if its front entry is null; HasInventoryItems
// looks for a real object at any position.
std::shared_ptr<Inventory> SearchItem::FirstInventoryItem() const {
    return InventoryItems.empty() ? nullptr : InventoryItems.front();
}

bool SearchItem::HasInventoryItems() const {
    for (const auto& inv : InventoryItems)
        if (inv) return true;
    return false;
}

void SearchItem::Start() {
    Item::Start();
    if (zdr::Zone* zone = Zone.get()) {
        // The zone is told of this item only when there is an animation to play for that event.
        if (EnterZone != ItemAnimationState::NONE) zone->AddPlayOnEnterItem(this, IsSearchItem());
        if (LeaveZone != ItemAnimationState::NONE) zone->AddPlayOnLeaveItem(this, IsSearchItem());
    }
    PlayItemAnimation(FullAnimation);
}

// An animation without a controller changes nothing, not even visibility. NONE hides the object if
// HideWhenNotAnimating is set and otherwise leaves the running animation alone.
void SearchItem::PlayItemAnimation(ItemAnimationState anim) {
    ItemAnimationController* controller = AnimController.get();
    if (anim != ItemAnimationState::NONE && controller) {
        SetObjectHidden(false);
        if (Looping)
            controller->PlayLoopingAnimation(anim);
        else
            controller->PlaySingleAnimation(anim);
    } else if (anim == ItemAnimationState::NONE && HideWhenNotAnimating) {
        SetObjectHidden(true);
    }
}

// Sets which looks UpdateLook may enter next. With (true, true, true, false), for example, the
// full look does not start again until another look has been entered.
void SearchItem::StateSwitcher(bool aux1, bool aux2, bool aux3, bool aux4) {
    Aux1 = aux1;
    Aux2 = aux2;
    Aux3 = aux3;
    Aux4 = aux4;
}

void SearchItem::PlayFullanimationZoneEnter() {
    if (!IsTricked()) PlayItemAnimation(LeaveZone);
}

void SearchItem::PlayFullanimationZoneLeave() {
    if (IsTricked()) return;
    SetObjectHidden(false);
    PlayItemAnimation(EnterZone);
}

// OpenObject takes precedence. For OpenRenderObject only the sprite renderer is switched, so the
// object itself stays active.
void SearchItem::SetOpenShown(bool shown) {
    if (engine::GameObject* open = OpenObject.get()) {
        open->SetActive(shown);
    } else if (engine::GameObject* picture = OpenRenderObject.get()) {
        if (auto* r = picture->GetComponentInChildren<engine::SpriteRenderer>(true)) r->SetEnabled(shown);
    }
}

bool SearchItem::IsOpen() const {
    if (const engine::GameObject* open = OpenObject.get()) return open->activeSelf();
    if (const engine::GameObject* picture = OpenRenderObject.get())
        if (const auto* r = picture->GetComponentInChildren<engine::SpriteRenderer>(true)) return r->enabled();
    return false;
}

void SearchItem::PreUse() {
    Item::PreUse();
    if (!OpenObject && !OpenRenderObject) return;
    SetOpenShown(true);
    // The time depends on the last take. With two objects inside, the first opening has a count of
    // 0 and lasts 1.5 seconds by default; the take sets the count to 2, so the next lasts 1.0. If
    // that one finds nothing, the count returns to 0.
    if (SearchingItem) CloseTime = AcquiredInventoryCount <= 0 ? CloseInterval : CloseIntervalShort;
}

void SearchItem::InternalUse() {
    IItemPlayer* player = IItemPlayer::Of(Pranko.get());
    const std::shared_ptr<Inventory> first = FirstInventoryItem();
    // KeepFull holds only while takes are left and he does not already carry the first object. By
    // this counting, a TakeItemCount of 2 leaves the container full twice, and the third take
    // empties it.
    if (KeepFull && TakeItemCount > 0 && first && !(player && player->HasInventory(first->Type)))
        --TakeItemCount;
    else
        KeepFull = false;
    Item::InternalUse();
    // An empty container stops here, so it neither calls the named rule nor sets the trick of
    // TrickAfterPrankoUse.
    if (!HasInventoryItems()) {
        AcquiredInventoryCount = 0;
        return;
    }
    for (const auto& inv : InventoryItems) {
        if (!inv) continue;
        // This link is what the use rules later read as the object's source, for instance to see
        // whether it still needs priming. With AssignFirstInventoryOnly the other objects keep the
        // source they had.
        if (inv == first || !AssignFirstInventoryOnly) inv->Item = this;
    }
    if (player) {
        player->OnSearchItemUsed(this);
        player->AddInventory(InventoryItems);
    }
    if (DisableColliderAfterUse) SetColliderEnabled(false);
    Named().OnObjectsTaken(*this);
    // Counted before the list is cleared below; null entries count too.
    AcquiredInventoryCount = static_cast<int>(InventoryItems.size());
    if (!KeepFull) {
        // The objects stay in the list here and only ItemRemoved records that they are gone.
        if (DontRemoveInventoryItem || Dexterity.KeepItem)
            ItemRemoved = true;
        else
            InventoryItems.clear();
    }
    if (TrickAfterPrankoUse) {
        Tricked = true;
        if (GetTrickedAtOnce) GotTricked = true;
    }
}

void SearchItem::OnFinishAnimationCompelted() {
    UseItem();
    // With EmptyAnimation at NONE and HideWhenNotAnimating set, this makes a single object vanish
    // once it is taken.
    PlayItemAnimation(EmptyAnimation);
}

// An untricked, unprimed item enters through Aux4, plays FullAnimation and clears Aux4, so the
// next frame does nothing. Once it is primed, Aux3 is still set, PrimedAnimation starts and Aux4
// is armed again.
void SearchItem::UpdateLook() {
    const bool tricked = IsTricked();
    bool* entered = nullptr;
    ItemAnimationState look = ItemAnimationState::NONE;
    if (Aux1 && tricked && Primed) {
        entered = &Aux1;
        look = EmptyAnimation;
    } else if (Aux2 && tricked && !Primed) {
        entered = &Aux2;
        look = TrickedAnimation;
    } else if (Aux3 && !tricked && Primed) {
        entered = &Aux3;
        look = PrimedAnimation;
    } else if (Aux4 && !tricked && !Primed) {
        entered = &Aux4;
        look = FullAnimation;
    }
    if (!entered) return;
    Aux1 = Aux2 = Aux3 = Aux4 = true;
    *entered = false;
    PlayItemAnimation(look);
}

void SearchItem::Update() {
    Item::Update();
    if (Dexterity.Enabled)
        if (IDexterityGame* game = GetComponent<IDexterityGame>()) game->OnGuardedItemFrame();
    UpdateLook();
    if (!SearchingItem || CloseTime <= 0) return;
    CloseTime -= static_cast<float>(engine::Time::deltaTime);
    if (CloseTime >= 0) return;
    // StaysOpen and LeaveToolBoxOpen hold only an OpenObject open; a container shown by its
    // picture closes regardless.
    if (engine::GameObject* open = OpenObject.get()) {
        if (!Named().StaysOpen() && !LeaveToolBoxOpen) open->SetActive(false);
    } else {
        SetOpenShown(false);
    }
}

void SearchItem::OnGUI() {
    if (HasInventoryItems()) Item::OnGUI();
}

void SearchItem::Reflect(engine::Reflector& r) {
    Item::Reflect(r);
    r.Field("InventoryItems", InventoryItems);
    r.Field("AcquiredInventoryCount", AcquiredInventoryCount);
    r.Field("OpenObject", OpenObject);
    r.Field("OpenRenderObject", OpenRenderObject);
    r.Field("TrickAfterPrankoUse", TrickAfterPrankoUse);
    r.Field("FullAnimation", FullAnimation);
    r.Field("EmptyAnimation", EmptyAnimation);
    r.Field("PrimedAnimation", PrimedAnimation);
    r.Field("TrickedAnimation", TrickedAnimation);
    r.Field("Looping", Looping);
    r.Field("HideWhenNotAnimating", HideWhenNotAnimating);
    r.Field("KeepFull", KeepFull);
    r.Field("CloseInterval", CloseInterval);
    r.Field("CloseIntervalShort", CloseIntervalShort);
    r.Field("CloseTime", CloseTime);
    r.Field("AssignFirstInventoryOnly", AssignFirstInventoryOnly);
    r.Field("DontRemoveInventoryItem", DontRemoveInventoryItem);
    r.Field("DisableColliderAfterUse", DisableColliderAfterUse);
    r.Field("EnterZone", EnterZone);
    r.Field("LeaveZone", LeaveZone);
    r.Field("LeaveToolBoxOpen", LeaveToolBoxOpen);
    r.Field("Aux1", Aux1);
    r.Field("Aux2", Aux2);
    r.Field("Aux3", Aux3);
    r.Field("Aux4", Aux4);
}

}  // namespace zdr
