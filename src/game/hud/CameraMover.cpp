/*
 * Moves the view by one of three means: a timed glide to a target, a drag, or the run-on after a
 * drag. Update does nothing while suspended, gives the timed glide precedence over touches, and
 * otherwise runs the run-on before reading the first touch. Positions go through CameraPosition
 * and MoveCamera, so the same code works with a camera or with the mover's own transform. Clamp
 * measures the live camera, which is why code here moves the camera first and corrects it
 * afterwards.
 */
#include "game/hud/CameraMover.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/SmoothDamp.h"
#include "engine/physics/Camera.h"
#include "common/Helpers.h"
#include "game/core/IGameInfo.h"
#include "game/core/ITutorialCamera.h"
#include "game/world/Pawn.h"
#include "game/hud/HUD.h"
#include "game/level/GameInfo.h"
#include "game/level/Level.h"

namespace zdr {

namespace {
// Takes the getter as a member pointer, so one null check on the referee serves each character.
Pawn* Cast(Pawn* (IGameInfo::*get)() const) {
    IGameInfo* referee = IGameInfo::Current();
    return referee ? (referee->*get)() : nullptr;
}
}  // namespace

void CameraMover::Awake() {
    engine::GameObject* go = gameObject().scene().FindWithTag("MainCamera");
    engine::Camera* cam = go ? go->GetComponent<engine::Camera>() : nullptr;
    // Without a tagged camera the one on this object is used. With neither, the mover shifts its
    // own transform and Clamp does nothing.
    if (!cam) cam = GetComponent<engine::Camera>();
    GameCamera = cam;
    if (!cam)
        engine::Log::Warning(gameObject().path(), ": CameraMover: no camera on the object tagged \"MainCamera\"; ",
                             "the view does not move");
}

void CameraMover::Start() {
    // A scene that names no player gets the referee's.
    if (!Pranko) Pranko = Cast(&IGameInfo::GetPranko);
    CurrentTouchPhase = engine::TouchPhase::Stationary;
    // Placing the camera where it already stands pulls the scene's opening view inside the bounds.
    const engine::Vector3 p = CameraPosition();
    SetFinalPosition(p.x, p.y);
}

engine::Vector3 CameraMover::CameraPosition() const {
    return GameCamera ? GameCamera->position() : position();
}

void CameraMover::MoveCamera(const engine::Vector3& p) {
    if (GameCamera) GameCamera->SetPosition(p);
    else SetPosition(p);
}

void CameraMover::Clamp(engine::Vector3& topRight, engine::Vector3& bottomLeft) {
    // Both corrections are zeroed first, so a caller without a camera reads no correction.
    topRight = {};
    bottomLeft = {};
    const engine::Camera* cam = GameCamera.get();
    if (!cam) return;
    engine::Vector3 p = CameraPosition();
    const engine::Vector3 tr = cam->ViewportToWorldPoint({1, 1, 0});
    // A correction is never positive here: with MaxX 7, a right edge at 8.5 gives -1.5, and one at
    // 5 gives 0.
    topRight = {std::min(MaxX - tr.x, 0.f), std::min(MaxY - tr.y, 0.f), 0};
    p += topRight;
    MoveCamera(p);
    // Measured after the first correction has moved the camera, since the corner moves with it.
    // With bounds -7 to 7 and a view 16 wide centred on 0, the right edge 8 gives -1, the left
    // edge is then -9 and gives +2, and the camera ends at 1 with its left edge on -7.
    const engine::Vector3 bl = cam->ViewportToWorldPoint({0, 0, 0});
    // Applied last, so the lower bounds win when the level is smaller than the view.
    bottomLeft = {std::max(MinX - bl.x, 0.f), std::max(MinY - bl.y, 0.f), 0};
    p += bottomLeft;
    MoveCamera(p);
}

void CameraMover::SetFinalPosition(float camX, float camY) {
    // Depth is kept; only x and y are set.
    const engine::Vector3 given{camX, camY, CameraPosition().z};
    MoveCamera(given);
    Clamp(ClampedTopRight, ClampedLeftButton);
    // A glide that meets a bound would go on pushing against it. Setting MovementDone to 1 makes
    // the next Update finish with t = 1, on the target as the bounds allow it.
    if (Interpolating && !(CameraPosition() == given)) MovementDone = 1;
}

// Only starts the glide; Update carries it out. The target is copied once, so a character who
// walks on is not followed.
void CameraMover::SnapToPawn(const Pawn* pawn) {
    if (!pawn) return;
    MovementDone = 0;
    Interpolating = true;
    const engine::Vector3 p = pawn->position();
    TargetPosition = {p.x, p.y};
}

Pawn* CameraMover::Character(Pawn* (IGameInfo::*get)() const, const char* tag) const {
    if (Pawn* p = Cast(get)) return p;
    // A scene without a referee still has its cast, by tag.
    engine::GameObject* go = gameObject().scene().FindWithTag(tag);
    return go ? go->GetComponent<Pawn>() : nullptr;
}

void CameraMover::SnapToPranko() { SnapToPawn(Pranko ? Pranko.get() : Character(&IGameInfo::GetPranko, "Player")); }
void CameraMover::SnapToGrumbold() { SnapToPawn(Character(&IGameInfo::GetGrumbold, "Grumbold")); }
void CameraMover::SnapToMother() { SnapToPawn(Character(&IGameInfo::GetMother, "Mother")); }

// Places the camera within this call, bounds applied. Frozen does not stop it, since only Update
// asks Suspended.
void CameraMover::SnapToPrankoImmediate() {
    const Pawn* p = Pranko ? Pranko.get() : Character(&IGameInfo::GetPranko, "Player");
    if (p) SetFinalPosition(p->position().x, p->position().y);
}

void CameraMover::SnapToGrumboldImmediate() {
    if (const Pawn* g = Character(&IGameInfo::GetGrumbold, "Grumbold")) SetFinalPosition(g->position().x, g->position().y);
}

// Holds back glides and touches alike while the view is frozen, or while the trick camera or a
// tutorial camera directs it.
bool CameraMover::Suspended() const {
    const GameInfo* referee = GameInfo::Instance.get();
    return Frozen || (referee && referee->IsTrickCameraOn) || ITutorialCamera::AnyDirectingCamera();
}

bool CameraMover::StartedOnHud() const {
    const HUD* hud = HUD::Current();
    // Judged by where the touch began, so a drag from the house that crosses the panel keeps
    // panning. Without a HUD nothing is excluded.
    return hud && Helpers::PointInRect(TouchStartLocation, hud->MainBackgroundRect);
}

void CameraMover::Update() {
    if (Suspended()) return;
    const float dt = engine::Time::deltaTime;
    if (Interpolating) {
        // MovementDone runs from 0 to 1, so a MoveVelocity of 2 makes the glide last half a
        // second.
        MovementDone += MoveVelocity * dt;
        if (MovementDone >= 1) {
            MovementDone = 1;
            Interpolating = false;
        }
        const float t = std::clamp(MovementDone, 0.f, 1.f);
        const engine::Vector3 p = CameraPosition();
        // The share t is taken of the distance still left, not of the whole way. With t at 0.1,
        // 0.2 and 0.3, there remain 0.9, 0.72 and 0.504 of it, and t = 1 lands on the target.
        SetFinalPosition(p.x + (TargetPosition.x - p.x) * t, p.y + (TargetPosition.y - p.y) * t);
        // Touches are not read during the glide.
        return;
    }
    if (Delay) {
        SavedMaxSpeed -= 1.5f;  // per frame, as the glide has always decayed
        // A last finger movement of 12 pixels gives 10.5, 9 and so on down to 1.5, seven frames of
        // movement, and stops on the eighth.
        if (SavedMaxSpeed <= 0) {
            Delay = false;
        } else {
            MoveCamera(CameraPosition() + SavedSwepDir * (SavedMaxSpeed * dt * Level::Sensibility));
            Clamp(ClampedTopRight, ClampedLeftButton);
        }
    }
    // Read after the run-on, so a new touch that clears Delay takes effect from the next frame.
    HandleTouch();
}

void CameraMover::HandleTouch() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    CurrentTouchPhase = touch.phase;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // A new touch counts as a tap until it moves far enough.
            if (Pranko) Pranko->SetClickCanceled(false);
            Delay = false;
            TouchStartLocation = touch.position;
            break;
        case engine::TouchPhase::Moved: {
            const engine::Vector2 d = touch.deltaPosition;
            // Small tremors of the finger stay a tap and leave the click standing.
            if (d.Magnitude() <= DragThreshold || StartedOnHud()) break;
            if (Pranko) Pranko->SetClickCanceled(true);
            const float dt = engine::Time::deltaTime;
            LastCameraPosition = CameraPosition();
            const engine::Vector3 p = LastCameraPosition;
            // The camera's own place and depth enter the direction with the finger's movement.
            const engine::Vector3 v{p.x - d.x, p.y - d.y, p.z};
            const float len = v.Magnitude();
            // The finger's movement was subtracted, so the view goes against it. Depth counts in
            // the length but not in the direction: a camera at (0, 0, -10) and a movement of (6,
            // 8) give a length of 14.14 and the direction (-0.42, -0.57, 0). The length test
            // avoids dividing by zero.
            SavedSwepDir = len > 1e-5f ? engine::Vector3{v.x / len, v.y / len, 0} : engine::Vector3{};
            // The camera is moved to the goal only to let Clamp correct it there. The corrected
            // place is noted, the camera put back, and the smoothing then covers part of the way.
            MoveCamera(p + SavedSwepDir * (MaxVelocity * dt * Level::Sensibility));
            Clamp(ClampedTopRight, ClampedLeftButton);
            NewCameraPosition = CameraPosition();
            MoveCamera(LastCameraPosition);
            MoveCamera(engine::SmoothDamp(LastCameraPosition, NewCameraPosition, MobileCameraVelocity,
                                          MobileCameraSmoothTime, dt));
            // Kept for the run-on: the pixels of the latest movement become its starting speed.
            SavedMaxSpeed = d.Magnitude();
            break;
        }
        case engine::TouchPhase::Stationary:
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            // Down and up in one frame: a tap, which stops a glide as any new touch does.
            if (engine::Input::GetMouseButtonDown(0)) {
                if (Pranko) Pranko->SetClickCanceled(false);
                Delay = false;
                TouchStartLocation = touch.position;
                break;
            }
            // Update has already passed the run-on this frame, so it begins on the next.
            Delay = true;
            break;
    }
}

// The state of a glide is registered along with the tuning values. GameCamera is not, because
// Awake looks it up.
void CameraMover::Reflect(engine::Reflector& r) {
    r.Field("MinX", MinX);
    r.Field("MaxX", MaxX);
    r.Field("MinY", MinY);
    r.Field("MaxY", MaxY);
    r.Field("Pranko", Pranko);
    r.Field("Frozen", Frozen);
    r.Field("Interpolating", Interpolating);
    r.Field("TargetPosition", TargetPosition);
    r.Field("MoveVelocity", MoveVelocity);
    r.Field("MovementDone", MovementDone);
    r.Field("MobileCameraSmoothTime", MobileCameraSmoothTime);
    r.Field("SavedSwepDir", SavedSwepDir);
    r.Field("SavedMaxSpeed", SavedMaxSpeed);
    r.Field("Delay", Delay);
}

}  // namespace zdr
