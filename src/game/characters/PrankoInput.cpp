// Pranko's taps: the pointer's press and release, what a tap does while he
// is busy, hidden or frozen, and the walk it starts.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "game/core/ITutorialCamera.h"
#include "game/core/InputManager.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/IPrankoHud.h"
#include "game/characters/IPrankoMenus.h"
#include "game/characters/Pranko.h"
#include "game/world/Door.h"

namespace zdr {
namespace {

float Now() { return static_cast<float>(engine::Time::time); }

// A tap right after the exit question closed belongs to that question.
constexpr float kExitQuestionGrace = 0.1f;

}  // namespace

engine::Vector2 Pranko::PointerPosition() { return engine::Input::mousePosition(); }

void Pranko::FindInput() {
    using engine::Input;
    if (Input::GetKeyUp(engine::KeyCode::Escape)) {
        ToggleMenu();
        return;
    }
    // A quick click (a touchpad tap) goes down and up within one frame: both
    // halves count, so it is a tap like any other.
    const bool pressed = InputManager::GetMouseButtonDown(0);
    const bool released = InputManager::GetMouseButtonUp(0);
    if (pressed) {
        if (!TouchStarted && FinishedEntrance) {
            TouchStarted = true;
            TouchStartedTime = Now();
        }
    }
    if (released) {
        // The camera never sees such a click move, so it is no drag, whatever
        // the touch before it was and whichever of him and the camera looks first.
        if (pressed) SetClickCanceled(false);
        TouchStarted = false;
        if (TouchStartedTime > 0 && Now() - TouchStartedTime > MinSlowMoveTouchTime) {
            TouchStartedTime = -1;
            CheckMouseClick(1);  // a long press: still a tap
        } else {
            CheckMouseClick(0);
        }
    } else if (InputManager::GetMouseButtonUp(1)) {
        CheckMouseClick(1);
    }
    UpdateIdle();
}

void Pranko::CheckMouseClick(int button) {
    IPrankoHud* hud = IPrankoHud::Current();
    if (hud && hud->CheckClick()) return;
    if (MouseOverHUD || engine::Time::timeScale <= 0) return;
    if (const IPrankoMenus* menus = IPrankoMenus::Current();
        menus && Now() - menus->ExitQuestionCloseTime() <= kExitQuestionGrace)
        return;
    if (ITutorialCamera::AnyHoldingTaps() || ClickCanceled() || Frozen) return;
    LastInputTime = Now();

    if (Hiding && HidingItem) {
        // While he climbs in, the tap is lost; afterwards it only brings him out.
        // The climb stays the current animation once it has hidden him, so it
        // counts only until then.
        if (AnimController && AnimController->IsPlaying(AnimationState::Hide_In) && !AnimController->Hidden) return;
        Unhide();
        InputLocked = false;
        return;
    }
    const bool blocking = AnimController && AnimController->IsPlayingBlockingAnimation();
    if (!InputLocked && !blocking) {
        const AnimationState now = AnimController ? AnimController->AnimState() : AnimationState{};
        if (now == AnimationState::Run_Up || now == AnimationState::Walk_Up) {
            InputLocked = false;
            return;
        }
        // Halfway down a flight a new path would leave the stairs and cut
        // through the room below: the tap's walk starts at their foot.
        if (TransitionMove && MovingDown) {
            StoredMousePosition = PointerPosition();
            StoredMouseButton = button;
            HasMouseInputStored = true;
            TapAfterStairs = true;
            return;
        }
        if (!DonePassingToOtherZone) ProcessMoveInput(PointerPosition());
        if (!ZDR2Path && dynamic_cast<Door*>(itemAux.get())) ProcessMoveInput(PointerPosition());
        return;
    }
    // Busy: the last tap waits for the animation or the door.
    StoredMousePosition = PointerPosition();
    StoredMouseButton = button;
    HasMouseInputStored = true;
}

bool Pranko::ProcessMoveInput(engine::Vector2 screenPosition) {
    LastMoveLocationChanged = MoveLocationChanged;
    LastMoveIndex = MoveIndex;
    LastPortalMove = PortalMove;
    LastItemMove = ItemMove;
    LastMovePath = MovePath;
    LastMoveLocation = MoveLocation;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    MoveLocation = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0}).origin;
    return StartMoveToLocation();
}

bool Pranko::StartMoveToLocation() {
    if (MoveToLocation()) {
        Sneaking = SneakFlag = MbSneakToggle && !ZDR2Path;
        InUrgentMove = ZDR2Path || !MbSneakToggle;
        if (Hiding) Unhide();
        UpdateWalkingAnimation();
        return true;
    }
    ClearTooltip();
    SetUsedInventory(nullptr);
    RestoreLastMove();
    return false;
}

bool Pranko::OnChangeZone() {
    if (!TapAfterStairs || TransitionMove) return false;
    TapAfterStairs = false;
    if (!HasMouseInputStored || Frozen) return false;
    HasMouseInputStored = false;
    // A tap that leads nowhere leaves the rest of the walk to go on.
    return ProcessMoveInput(StoredMousePosition);
}

void Pranko::RestoreLastMove() {
    MoveLocationChanged = LastMoveLocationChanged;
    MoveIndex = LastMoveIndex;
    PortalMove = LastPortalMove;
    ItemMove = LastItemMove;
    MovePath = LastMovePath;
    MoveLocation = LastMoveLocation;
}

// Goes past CheckMouseClick, so the HUD, pause and lock checks are not made again. The flag is
// cleared first, so the tap is spent even if the move fails.
void Pranko::ReplayStoredTap() {
    HasMouseInputStored = false;
    ProcessMoveInput(StoredMousePosition);
}

}  // namespace zdr
