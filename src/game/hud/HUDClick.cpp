#include "common/Helpers.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Mother.h"
#include "game/characters/Pranko.h"
#include "game/hud/CameraMover.h"
#include "game/hud/HUD.h"
#include "game/hud/MouseCursor.h"
#include "game/world/Inventory.h"
#include "game/items/InventoryManager.h"
#include "game/level/GameInfo.h"
#include "game/level/Level.h"
#include "game/level/LevelLoader.h"
#include "game/characters/IPrankoMenus.h"
#include "engine/core/Log.h"

namespace zdr {

void HUD::ToggleMenu() {
    if (Pranko) {
        Pranko->ToggleMenu();
    } else if (IPrankoMenus* menus = IPrankoMenus::Current()) {
        menus->ToggleInGameMenu();  // a level without Pranko still has its pause menu
    }
}

void HUD::LoadScene(const std::string& scene) {
    // Through the level's loader, so the way back to the menu passes the
    // transition scene and its loading picture; a scene without one still leaves.
    if (zdr::LevelLoader* loader = Level::CurrentLevel ? Level::CurrentLevel->LevelLoader.get() : nullptr) {
        loader->LoadLevel(scene);
        return;
    }
    engine::Log::Warning(gameObject().path(), ": HUD: the level has no LevelLoader; loading \"", scene, "\" directly");
    engine::SceneManager::LoadScene(scene);
}

bool HUD::CheckClick() {
    if (ExitConfirmationShown()) return false;
    // The level's goal has been read once the player does anything at all.
    if (GoalShowing) ShowDescription = GoalShowing = false;
    // A click is judged where the pointer is now, not where the last repaint saw it.
    const engine::Vector2 pointer = engine::Input::mousePosition();
    MousePosition = engine::Vector3{pointer.x, pointer.y, 0} + MouseDelta;
    GameInfo* referee = Referee();
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup);

    if (GameIsEnding()) {
        // The pause menu drawn over the end panel has the taps to itself.
        const IPrankoMenus* menus = IPrankoMenus::Current();
        const bool menuOpen = menus && menus->IsInGameMenuOn();
        if (referee && referee->GameEnded && referee->GameMode == GameMode::Classic && !menuOpen) {
            if (PointerIn(RestartButtonRect)) {
                LoadScene(gameObject().scene().name());
                return true;
            }
            if (PointerIn(OkButtonRect)) {
                Level::OpenLevelSelection = true;
                LoadScene(referee->EntryLevel);
                return true;
            }
        }
        if (PointerIn(PowerRect)) {
            ToggleMenu();
            return true;
        }
        return false;
    }

    const int slots = std::min(MaxInventoryItemsDisplayed, static_cast<int>(InventoryRects.size()));
    for (int i = 0; i < slots && DisplayedItemsBegin + i < InventoryCount(); ++i) {
        const std::shared_ptr<Inventory> o = InventoryAt(DisplayedItemsBegin + i);
        if (!o || o == Selected() || !PointerIn(InventoryRects[static_cast<std::size_t>(i)])) continue;
        LastClickCheckTime = now;
        Select(o);
        SetTooltip(TooltipState::UseWith, o->NameString, Pranko ? Pranko->EmptyUseString : "");
        return true;
    }

    // Anything else applies the selected object (if any) to what is under the finger.
    LastClickCheckTime = now;
    if (Pranko) Pranko->SetUsedInventory(Selected());
    UpdateTooltip();
    Select(nullptr);
    if (MouseCursor* cursor = Cursor()) cursor->UpdateHover(true);
    if (!Pranko || !Pranko->HoverItem) ColoredTooltip = false;

    if (DisplayedItemsBegin > 0 && PointerIn(InventoryPreviousRect)) {
        --DisplayedItemsBegin;
        return true;
    }
    if (PointerIn(InfoRect)) return true;  // held, it shows the items' hints while drawing
    if (PointerIn(SneakRect) && SneakButtons.size() == 3 && !ExitConfirmationShown()) {
        if (Pranko) Pranko->ToggleSneak();
        return true;
    }
    if (DisplayedItemsBegin + MaxInventoryItemsDisplayed < InventoryCount() && PointerIn(InventoryNextRect)) {
        ++DisplayedItemsBegin;
        return true;
    }
    if (PointerIn(PowerRect)) {
        ToggleMenu();
        return true;
    }
    if (referee && referee->CompletedTricksCount >= referee->WinningTricksCount && PointerIn(CompleteRect)) {
        referee->FinishGameOnHUDClick();
        return true;
    }
    CameraMover* camera = Camera();
    if (PointerIn(PrankoFaceRect)) {
        if (camera) camera->SnapToPranko();
        return true;
    }
    if (PointerIn(GrumboldFaceRect)) {
        if (camera) camera->SnapToGrumbold();
        return true;
    }
    if (Mother && PointerIn(MotherFaceRect)) {
        if (camera) camera->SnapToMother();
        return true;
    }

    const bool tap = HasFingerPressed && TimeSinceLastFingerPressed <= MaxTapSeconds;
    HasFingerPressed = false;
    TimeSinceLastFingerPressed = 0;
    if (tap) return false;
    // A long press or a drag is no world click.
    ClearPermanentTooltip();
    return true;
}

}  // namespace zdr
