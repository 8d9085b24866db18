// Pranko's overrides of the path rules: floor picks, the selected object
// and doors, hiding places he has just left, his use points, the walking
// animations of running and sneaking, and the doors he passes.
#include <cmath>

#include "engine/core/Time.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/characters/IPrankoHud.h"
#include "game/characters/IPrankoMenus.h"
#include "game/characters/Pranko.h"
#include "game/world/IItemHud.h"
#include "game/world/Inventory.h"
#include "game/world/Item.h"
#include "game/world/Door.h"
#include "game/nav/Path.h"
#include "game/nav/Step.h"
#include "game/world/Transition.h"

namespace zdr {

// Tapped with nothing selected, a floor item is just a place to walk to. Its zone must be read
// before the item is cleared.
void Pranko::CheckTargetItem(Item*& item, zdr::Zone*& zone) {
    if (item && item->IsFloor && !UsedInventory()) {
        zone = item->Zone.get();
        item = nullptr;
    }
}

void Pranko::PlayWontGoAnimation() {
    const std::shared_ptr<Inventory> used = UsedInventory();
    // The tooltip needs the flag, a selected object and a text. The flag is dropped even without a
    // HUD, and the refusal animation plays in either case.
    if (WrongZoneDescritionTooltip && used && !used->WrongZoneTooltip.empty()) {
        if (IItemHud* hud = IItemHud::Current())
            hud->ShowItemTooltip(used->WrongZoneTooltip, position() + DeltaDescriptionLocation, false);
        WrongZoneDescritionTooltip = false;
    }
    PlayCantUseAnimation();
}

// Rewrites the goal in place before the walk is planned; true gives the move up. With an object
// selected, a tap on neither item nor door deselects it and aborts, while a tap on a door makes
// that door the item to use.
bool Pranko::ShouldAbortMove(Item*& item, Door*& door, zdr::Zone*& zone, bool& stopAtExitDoor,
                             engine::Vector3& location) {
    if (!item && UsedInventory()) {
        if (!door) {
            SetUsedInventory(nullptr);
            return true;
        }
        // An object used on a door: he walks up to it and tries.
        item = door;
        stopAtExitDoor = false;
        // The zone comes from the door, so it is taken before the door is cleared.
        zone = door->Zone.get();
        door = nullptr;
    }
    if (WasHiding) {
        // Used up by the first move after hiding, whatever its goal, so a later tap on the same
        // place is an ordinary use again.
        WasHiding = false;
        if (item && item == LastHidingPlace()) {
            // Back to the place he has just left: he walks there, no more.
            LastHidingItem.reset();
            ClearTooltip();
            zone = item->Zone.get();
            location = item->TargetLocation();
            item = nullptr;
        }
    }
    return false;
}


// True only if the first step leads to the door he is standing at. The check for an empty path
// must come first, as front() needs a step.
bool Pranko::ShouldExitDoorNow(zdr::Path* path) {
    if (!path || path->Steps.empty()) return false;
    Door* first = path->Steps.front().TargetDoor.get();
    return first && AtDoorLocation && first == LastExitDoor.get();
}

// The member pointer selects Pranko's own offset from the item; CheckMoveLocationY passes the same
// one so that both agree.
void Pranko::AddItemStep(zdr::Path* path, Item* item) { AddItemStepWithDelta(path, item, &Item::DeltaPrankoLocation); }

void Pranko::CheckMoveLocationY() {
    Pawn::CheckMoveLocationY();
    AddStairOffset(&Item::DeltaPrankoLocation);
}

// Only height is compared in this case. With a threshold of 0.5, a DeltaUseHeight of 0.2 and an
// extra of 0.1, a gap of 0.7 passes and 0.9 does not.
bool Pranko::IsAtUseLocation(Item* item) {
    if (item && item->UsePrankoExtraDeltaHeight)
        return std::fabs(position().y - item->position().y) <
               ItemUseHeightThreshold + item->DeltaUseHeight + ExtraDeltaHeight;
    return Pawn::IsAtUseLocation(item);
}

// Holds from the item move until UseCompleted is set, and only for targets he walks up to.
bool Pranko::IsUsingItem() {
    const Step* step = CurrentStep();
    return ItemMove && !UseCompleted && step && step->Target && step->Target->ShouldWalkUp;
}

void Pranko::MoveToGoal(Item* item, zdr::Zone* zone, engine::Vector3 location, bool stopAtExitDoor) {
    if (IPrankoHud* hud = IPrankoHud::Current()) hud->ClearDescription();
    Pawn::MoveToGoal(item, zone, location, stopAtExitDoor);
}

// The selection lasts no longer than the walk. The saved walk is wiped too, or StartMoveToLocation
// called without ProcessMoveInput could restore a path already finished.
void Pranko::OnPathFinished() {
    SetUsedInventory(nullptr);
    ClearTooltip();
    MoveLocationChanged = false;
    Velocity = {};
    LastMoveLocationChanged = false;
    LastMoveIndex = -1;
    LastPortalMove = LastItemMove = false;
    LastMovePath.reset();
    LastMoveLocation = {};
    if (AnimController) AnimController->SwitchToStandAnimation();
    CheckForTheBlockWhenUsedItem();
}

void Pranko::PostWalk() {
    // Waits for real speed, so he keeps standing after a fright until he actually moves.
    if (ShouldUpdateWalkingAnimation && (Velocity.x != 0 || Velocity.y != 0)) {
        ShouldUpdateWalkingAnimation = false;
        UpdateWalkingAnimation();
    }
    // The flag is not cleared here, so the location is tested on each call while it stays set.
    if (SignalScriptOnLocation && IsAtLocation(ScriptLocation.x, ScriptLocation.y))
        if (IGameInfo* game = IGameInfo::Current()) game->CompleteScriptAction({ScriptTrigger::Location, nullptr});
}

// The longer axis decides and a tie goes sideways: (3, -2) gives right, (1, -2) gives down. A zero
// direction falls through to left. Sneaking chooses walking over running.
void Pranko::UpdateWalkingAnimation() {
    if (!AnimController) return;
    const engine::Vector3 v = DirectionToMoveLocation();
    AnimationState walk;
    if (std::abs(v.x) >= std::abs(v.y))
        walk = v.x > 0 ? (Sneaking ? AnimationState::Walk_Right : AnimationState::Run_Right)
                       : (Sneaking ? AnimationState::Walk_Left : AnimationState::Run_Left);
    else
        walk = v.y > 0 ? (Sneaking ? AnimationState::Walk_Up : AnimationState::Run_Up)
                       : (Sneaking ? AnimationState::Walk_Down : AnimationState::Run_Down);
    AnimController->PlayLoopingAnimation(walk, true);
}

AnimationState Pranko::GetPortalUpAnimation() { return Sneaking ? PortalSneakUpAnimation : PortalUpAnimation; }

AnimationState Pranko::GetPortalDownAnimation() { return Sneaking ? PortalSneakDownAnimation : PortalDownAnimation; }

void Pranko::ShowExitConfirmation() {
    Pawn::ShowExitConfirmation();
    IPrankoMenus* menus = IPrankoMenus::Current();
    if (!menus) {
        // No question to ask: he goes.
        ContinueExit();
        return;
    }
    // The answer comes through a callback, so he is held by a Ref and looked up again; if he is
    // gone, the answer is dropped.
    engine::Ref<Pranko> self(this);
    menus->ShowExitConfirmation(ExitConfirmMessage, [self](bool accept) {
        Pranko* p = self.get();
        if (!p) return;
        if (accept)
            p->ContinueExit();
        else
            p->AbortExit();
    });
}

void Pranko::PlayDoorLeaveAnimation(Door* door) {
    // Taps during the passage are stored instead of starting a walk; OnDoorEnterAnimationFinished
    // unlocks again.
    InputLocked = true;
    Pawn::PlayDoorLeaveAnimation(door);
    if (door) door->PlayPrankoLeaveAnimation(this);
}

void Pranko::PlayDoorEnterAnimation(Door* door) {
    Pawn::PlayDoorEnterAnimation(door);
    if (door) door->PlayPrankoEnterAnimation(this);
}

// He is placed at the door's exit before a stored tap is replayed, so the new path starts from
// where he really stands. A door without an ExitDoor unlocks input even if the entrance is not
// finished, but the tap is replayed only once it is.
void Pranko::OnDoorEnterAnimationFinished(Door* door) {
    if (FinishedEntrance) InputLocked = false;
    Pawn::OnDoorEnterAnimationFinished(door);
    if (!door) return;
    SetPosition(door->position() + door->DeltaExitLocation);
    if (door == SignalScriptDoor.get())
        if (IGameInfo* game = IGameInfo::Current()) game->CompleteScriptAction({ScriptTrigger::Door, door});
    if (!door->ExitDoor) {
        InputLocked = false;
        if (HasMouseInputStored && FinishedEntrance) ReplayStoredTap();
    }
    // A finish put off by PlayFinishAnimation during the warp plays now, and the two catch checks
    // are skipped.
    if (ShouldPlayFinish) {
        PlayFinishAnimation();
        return;
    }
    HasNeighborCaughtPranko();
    HasMotherCaughtPranko();
}

void Pranko::OnChangeZoneHooks(zdr::Zone* zone) {
    // The null test keeps a missing zone from matching an unset script zone. The item behaviour
    // below is told of the change even when the zone is null.
    if (zone && zone == SignalScriptZone.get())
        if (IGameInfo* game = IGameInfo::Current()) game->CompleteScriptAction({ScriptTrigger::Zone, zone});
    if (Item* item = ItemBehavior.get()) item->Named().OnPrankoChangesZone(*item, zone);
}

}  // namespace zdr
