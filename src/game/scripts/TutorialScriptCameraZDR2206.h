#pragma once
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Event.h"
#include "game/animation/AnimationState.h"
#include "game/scripts/TutorialDirector.h"

namespace zdr {

class Door;
class Item;
class LevelScript;
class Pawn;
class Pranko;

// The director of the holiday level with the pillows: it shows Grumbold on
// his way while Pranko waits, has Mother get up and throw a pillow, calls
// Grumbold over two seconds after she sits again, and once he has fallen for
// the pillows rewrites both routines so the two settle on the deck chairs.
class TutorialScriptCameraZDR2206 : public TutorialDirector {
public:
    enum class GrumboldState : int {
        Start = 0, Moving = 1, Moving2 = 2, Hold2 = 3, Hold3 = 4, FloorTricked = 5, Hold = 6, TableTrick = 7,
        TableTrick2 = 8, LinkedTrick = 9, LinkedTrick2 = 10, End1 = 11, End = 12, Moving3 = 13
    };

    engine::Ref<zdr::Pranko> pranko;
    engine::Ref<zdr::LevelScript> LevelScript;
    engine::Ref<Item> DeckChair, DeckChairThrow;
    engine::Ref<Door> LeftSideStair, RightSideStair, UpTransition, DownTransition;
    // Her getting up to throw the pillow (three animations).
    std::vector<AnimationState> MotherGetUp;
    bool PillowsDone = false;
    GrumboldState State = GrumboldState::Start;

    // Seconds from Mother's sitting down again to Grumbold's call.
    static constexpr float kMotherCallDelay = 2;

    static const char* StateName(GrumboldState state);

    bool IsFollowingGrumbold() const override;
    bool HoldsTaps() const override { return false; }
    bool IsDirectingCamera() const override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override {}
    void Reflect(engine::Reflector& r) override;

private:
    void Step(Pawn* grumbold);
    void MotherCall();
    void SetTransitions(bool locked);
    void OnHoldTheMother();
    void OnPillowsTricked(ActionManager& his, ActionManager* hers, Pawn* grumbold);
    void SettleBoth();
    zdr::Pranko* ThePranko() const;
    engine::Event<>::Id listening_ = 0;
};

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::TutorialScriptCameraZDR2206::GrumboldState)
