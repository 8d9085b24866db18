/*
 * Finds what lies under the player's touch and words the HUD tooltip for it. On each GUI event
 * UpdateHover moves the cursor object, casts a ray from the first touch into the scene and passes
 * the item and zone it hit to UpdateMouseOver, which chooses the text. The item is also stored in
 * Pranko's HoverItem, from which the HUD takes the second half of its use-with tooltip. As the HUD
 * clears a plain tooltip after drawing it, the text has to be set again and again.
 */
#include "game/hud/MouseCursor.h"

#include "common/Helpers.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "game/characters/Pranko.h"
#include "game/hud/HUD.h"
#include "game/world/Inventory.h"
#include "game/items/InventoryManager.h"
#include "game/items/GroundItem.h"
#include "game/items/HideItem.h"
#include "game/items/InspectItem.h"
#include "game/world/Item.h"
#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"
#include "game/level/GameInfo.h"
#include "game/world/Door.h"
#include "game/world/WorldHelpers.h"
#include "game/nav/Zone.h"

namespace zdr {

void MouseCursor::Start() {
    // The referee's Pranko replaces one set beforehand, whereas a Hud already set is kept and only
    // a missing one is searched for.
    if (GameInfo* referee = GameInfo::Instance.get()) Pranko = referee->Pranko.As<zdr::Pranko>();
    if (!Hud) Hud = gameObject().scene().FindObjectOfType<HUD>();
    IgnoreRender = true;
    Helpers::AdjustRectangle(cursorSize);
}

void MouseCursor::OnGUI() {
    Helpers::SetGUIDepth(GUIDepth::MouseIcon);
    UpdateHover(false);
}

void MouseCursor::UpdateHover(bool /*updateTooltipOnly*/) {
    const engine::Vector2 pointer = engine::Input::mousePosition();
    const float h = static_cast<float>(engine::Screen::height);
    // The y axis is flipped to count from the top: on a screen 1080 high, a pointer y of 200
    // becomes 880 before the offset.
    gameObject().SetLocalPosition(
        {pointer.x + TextureDeltaLoc.x, h - pointer.y + TextureDeltaLoc.y, TextureDeltaLoc.z});
    zdr::Pranko* pranko = Pranko.get();
    if (!pranko) return;
    // Compares the unflipped y, and comes before the returns below so that the flag stays current
    // while a menu is open or the game is ending.
    pranko->MouseOverHUD = pointer.y < MinMouseY;
    const GameInfo* referee = GameInfo::Instance.get();
    if (referee && (referee->GameEnding || referee->GameEnded)) return;
    // Under an open menu the house is not what the pointer is on.
    if (pranko->HasAnyMenuOpen()) return;

    Item* item = nullptr;
    Zone* zone = nullptr;
    // Without a touch, or when the ray hits nothing, both pointers stay null, and HoverItem is
    // then cleared at the end.
    if (engine::Input::touchCount() > 0) {
        const engine::Camera* cam = engine::Camera::main();
        const engine::Touch t = engine::Input::GetTouch(0);
        engine::RaycastHit hit;
        if (cam && engine::Physics::Raycast(cam->ScreenPointToRay({t.position.x, t.position.y, 0}), hit)) {
            item = WorldHelpers::GetItemFromCollider(hit.collider.get());
            zone = WorldHelpers::GetZoneFromCollider(hit.collider.get());
            if (item) item->OnMouseHover();
            if (pranko->State == PrankoState::Hover) pranko->HoverItem = item;
        }
    }
    UpdateMouseOver(item, zone);
    pranko->HoverItem = item;
    // Only the pointer picture would follow here, and it is never drawn.
}

// Goes through the cases in order and stops at the first that fits: a selected inventory object,
// then the kinds of item, then the bare zone. Some cases set no text at all and leave the tooltip
// as it was.
void MouseCursor::UpdateMouseOver(Item* item, Zone* zone) {
    HUD* hud = Hud.get();
    zdr::Pranko* pranko = Pranko.get();
    if (!hud || !pranko) return;
    const InventoryManager* inventory = pranko->InvManager.get();
    const std::shared_ptr<Inventory> selected = inventory ? inventory->CurrentInventory() : nullptr;
    if (selected) {
        hud->SetTooltip(TooltipState::UseWith, selected->NameString,
                        item ? item->GetWithString() : pranko->EmptyUseString);
        return;
    }
    if (auto* trick = dynamic_cast<TrickItem*>(item)) {
        // A floor item acts as a way to its zone; when it has none, or Pranko is already there,
        // the text is empty.
        if (trick->IsFloor) {
            Zone* z = trick->Zone.get();
            hud->SetTooltip(TooltipState::GoTo, !z || z == pranko->Zone.get() ? std::string() : z->NameString);
            return;
        }
        const bool t = trick->Tricked, d = trick->DontChangeTextTooltipWhenTricked;
        const bool none = trick->RequiredInventory == InventoryType::IT_NONE;
        const std::string n = trick->GetNameString();
        // The flag decides unless a case below overrides it. With no inventory required and d set,
        // the result is Use whether tricked or not. With none required, tricked and d not set, it
        // is LookAt. An item that needs inventory is overridden only when both d and t hold.
        bool use = trick->ChangeToolTipWhenTricked;
        if (d && t) use = true;
        else if (none && d && !t) use = true;
        else if (none && t && !d) use = false;
        hud->SetTooltip(use ? TooltipState::Use : TooltipState::LookAt, n);
        return;
    }
    if (auto* hide = dynamic_cast<HideItem*>(item)) {
        hud->SetTooltip(TooltipState::Hide, pranko->HideString, hide->HideString);
        return;
    }
    if (auto* search = dynamic_cast<SearchItem*>(item)) {
        const std::string n = search->GetNameString();
        // The order matters: a locked item gives only its name even when primed, and
        // RequirePriming counts only while it is not yet primed.
        if (!search->SearchingItem) hud->SetTooltip(TooltipState::Examine, pranko->ExamineString, n);
        else if (search->Locked) hud->SetTooltip(TooltipState::LookAt, n);
        else if (search->Primed) hud->SetTooltip(TooltipState::Open, pranko->OpenString, search->NamePrimedString);
        else if (search->RequirePriming) hud->SetTooltip(TooltipState::LookAt, n);
        else hud->SetTooltip(TooltipState::Examine, pranko->ExamineString, n);
        return;
    }
    if (auto* ground = dynamic_cast<GroundItem*>(item)) {
        hud->SetTooltip(TooltipState::LookAt, ground->GetNameString());
        return;
    }
    if (auto* inspect = dynamic_cast<InspectItem*>(item)) {
        const Item* changer = inspect->ItemThatChangesTooltip.get();
        // The plain name lasts only until the changer item has been tricked; with no changer set,
        // the primed name shows from the start.
        hud->SetTooltip(TooltipState::LookAt, changer && !changer->GotTricked ? inspect->GetNameString()
                                                                              : inspect->NamePrimedString);
        return;
    }
    if (auto* door = dynamic_cast<Door*>(item)) {
        // A locked door sets no tooltip, so it does not tell where it leads.
        if (door->Locked) return;
        // Through a door into the room beyond; a door without a partner names its own room.
        Zone* z = door->Zone.get();
        if (z && z == pranko->Zone.get() && door->LinkTo && door->LinkTo->Zone) z = door->LinkTo->Zone.get();
        if (!z) return;
        if (door->ExitDoor) hud->SetTooltip(TooltipState::End, z->EndString);
        else hud->SetTooltip(TooltipState::GoTo, z->NameString);
        return;
    }
    if (item) return;  // the item kinds' own tooltips
    if (!zone) return;
    // Checked before ExitZone: inside an exit zone Pranko gets the empty text and not the zone's
    // EndString.
    if (zone == pranko->Zone.get()) hud->SetTooltip(TooltipState::GoTo, "");
    else if (zone->ExitZone) hud->SetTooltip(TooltipState::End, zone->EndString);
    else hud->SetTooltip(TooltipState::GoTo, zone->NameString);
}

void MouseCursor::Reflect(engine::Reflector& r) {
    r.Field("Pranko", Pranko);
    r.Field("Hud", Hud);
    r.Field("TextureDeltaLoc", TextureDeltaLoc);
    r.Field("MinMouseY", MinMouseY);
    r.Field("cursorSize", cursorSize);
    r.Field("IgnoreRender", IgnoreRender);
    r.Field("Default", Default);
    r.Field("DefaultHUDIcon", DefaultHUDIcon);
    r.Field("UseHUDIcon", UseHUDIcon);
    r.Field("UseInventoryIcon", UseInventoryIcon);
    r.Field("CancelInventoryIcon", CancelInventoryIcon);
    r.Field("WalkingTexture", WalkingTexture);
    r.Field("TrickCameraIcon", TrickCameraIcon);
    r.Field("ShowWindowsCursor", ShowWindowsCursor);
}

}  // namespace zdr
