#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"
#include "game/core/ITutorialCamera.h"

namespace zdr {

class ActionManager;
class Door;
class LevelScript;
class Pawn;
class Pranko;
class TrickItem;

// What the tutorial directors share: the cast and the camera as the referee
// has them, the overlay drawn during a shot, the list the taps and the drag
// camera ask, and the state written to the log when it changes.
class TutorialDirector : public engine::Component, public ITutorialCamera {
public:
    engine::TexturePtr CameraOverlay;
    // A screen fraction until Start, pixels after.
    engine::Rect CameraOverlayRect;

    void OnEnable() override;
    void OnDisable() override;

protected:
    static Pawn* Grumbold();
    static Pawn* Mother();
    static zdr::Pranko* PrankoOfLevel();
    // The manager of a character's routine, none without one.
    static ActionManager* ManagerOf(Pawn* pawn);
    static bool Moves(const Pawn* pawn);
    static bool Tricked(const TrickItem* item);
    static bool GameOver();
    static void SnapToGrumbold();
    static void SnapToPranko();
    static void FreezePranko(zdr::Pranko* pranko);
    static void UnfreezePranko(zdr::Pranko* pranko);
    static void SetLocked(Door* door, bool locked);

    // The director's first state; writes it to the log.
    void BeginStates(const char* director, const char* state);
    // Logs the state at debug level when it differs from the last one logged.
    void LogState(const char* state);
    void DrawOverlay() const;
    // The script step's index, -1 without a script.
    static int StepIndex(const LevelScript* script);
    // Completes the script's current step, with a warning naming the director
    // when there is no script to complete.
    void CompleteStep(LevelScript* script);

private:
    const char* director_ = "";
    std::string logged_;
};

}  // namespace zdr
