#pragma once
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/level/LevelCamera.h"

namespace engine {
class Camera;
}

namespace zdr {

class IGameInfo;
class Pawn;

// Pans the main camera over a level larger than the screen: a one-finger
// drag with a glide after release, a smooth glide to a character (the HUD's
// faces), immediate snaps for scripts, a freeze, and bounds the view never
// leaves. A touch that pans is a drag: it tells the player the tap is off.
class CameraMover : public LevelCamera {
public:
    static constexpr float MaxVelocity = 20;
    // Finger movement per frame, in pixels, above which a touch pans.
    static constexpr float DragThreshold = 3;

    engine::Ref<engine::Camera> GameCamera;  // found when the mover wakes
    float MinX = -7;
    float MaxX = 7;
    float MinY = -3.5f;
    float MaxY = 3.5f;
    engine::TouchPhase CurrentTouchPhase = engine::TouchPhase::Stationary;
    engine::Vector3 LastCameraPosition;
    engine::Vector3 NewCameraPosition;
    engine::Ref<zdr::Pawn> Pranko;
    bool Frozen = false;
    bool Interpolating = false;
    engine::Vector2 TargetPosition;
    float MoveVelocity = 2;
    float MovementDone = 0;
    float MobileCameraSmoothTime = 0.05f;
    engine::Vector3 MobileCameraVelocity;
    engine::Vector2 TouchStartLocation;
    engine::Vector3 SavedSwepDir;
    float SavedMaxSpeed = 0;
    bool Delay = false;
    engine::Vector3 ClampedTopRight;
    engine::Vector3 ClampedLeftButton;

    // Places the camera and pulls it back inside the bounds.
    void SetFinalPosition(float camX, float camY);
    // Glides to the character (nothing without one).
    void SnapToPawn(const Pawn* pawn);
    void SnapToPranko() override;
    void SnapToGrumbold();
    void SnapToMother();
    void SnapToPrankoImmediate() override;
    void SnapToGrumboldImmediate() override;
    void Freeze() { Frozen = true; }
    void Freeze(bool freeze) override { Frozen = freeze; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

private:
    // The transform the mover drives: the camera's object, or its own.
    engine::Vector3 CameraPosition() const;
    void MoveCamera(const engine::Vector3& p);
    // Pulls the camera inside the bounds; returns the two corrections.
    void Clamp(engine::Vector3& topRight, engine::Vector3& bottomLeft);
    bool Suspended() const;
    // The referee's character, or the scene's object with that tag.
    Pawn* Character(Pawn* (IGameInfo::*get)() const, const char* tag) const;
    void HandleTouch();
    // Dragging on the HUD panel does not pan.
    bool StartedOnHud() const;
};

}  // namespace zdr
