#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/Event.h"
#include "game/scripts/TutorialDirector.h"

namespace zdr {

class Door;
class LevelScript;
class Pawn;
class Pranko;
class TrickItem;

// The holiday tutorial's director: the deck's puddle, buffet and rail are
// taught one after the other. It freezes Pranko while it shows Grumbold
// walking into each, edits his routine so he walks where the lesson needs
// him, locks and unlocks the deck's stairs so Pranko stays where the step
// is, completes the script steps that end with a shot, and switches the
// script off 35 s after the last.
class TutorialScriptCameraZDR2 : public TutorialDirector {
public:
    enum class GrumboldState : int {
        Start = 0, Moving = 1, Moving2 = 2, Hold2 = 3, Hold3 = 4, Hold4 = 5, FloorTricked = 6, Hold = 7,
        TableTrick = 8, TableTrick2 = 9, LinkedTrick = 10, LinkedTrick2 = 11, End1 = 12, End = 13
    };

    engine::Ref<TrickItem> WaterPuddle, Buffet, DeckRail;
    engine::Ref<Pranko> pranko;
    engine::Ref<zdr::LevelScript> LevelScript;
    engine::Ref<Door> LeftSideStair, RightSideStair, UpTransition, DownTransition;
    bool EndScheduled = false;
    GrumboldState State = GrumboldState::Start;

    // The puddle's stand-off while he first walks into it.
    static constexpr float kPuddleOffsetX = -0.6f;
    // Seconds from the last shot until the script and the director go.
    static constexpr float kEndDelay = 35;

    static const char* StateName(GrumboldState state);

    bool IsFollowingGrumbold() const override;
    bool HoldsTaps() const override { return false; }
    bool IsDirectingCamera() const override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

private:
    enum class Lock { Keep, Shut, Open };
    void Step(Pawn* grumbold);
    void OnStepCompleting();
    void Stairs(Lock left, Lock right, Lock up, Lock down = Lock::Keep);
    zdr::Pranko* ThePranko() const;
    engine::Event<>::Id listening_ = 0;
};

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::TutorialScriptCameraZDR2::GrumboldState)
