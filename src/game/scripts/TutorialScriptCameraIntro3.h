#pragma once
#include "engine/core/EnumInfo.h"
#include "game/scripts/TutorialDirector.h"

namespace zdr {

class ActionManager;
class LevelScript;
class Pawn;
class Pranko;
class TrickItem;

// The watch-dog tutorial's director: it shows Grumbold from his first step
// until the dog's call is answered, hands the view back to Pranko when his
// routine halts, and once the player has laid the marbles and done the
// script's step 3 while he stands facing left, sends him on and shows him
// slipping on them.
class TutorialScriptCameraIntro3 : public TutorialDirector {
public:
    enum class GrumboldState : int { Start = 0, Dog = 1, Hold = 2, MarbleTrick = 3, End = 4 };

    engine::Ref<TrickItem> Marble;
    engine::Ref<ActionManager> GrumActionManager;
    engine::Ref<zdr::LevelScript> LevelScript;
    engine::Ref<zdr::Pranko> Pranko;
    bool SnappedToPranko = false;
    GrumboldState State = GrumboldState::Start;

    // The script step that has to be done before the marbles are shown.
    static constexpr int kMarbleStep = 3;

    static const char* StateName(GrumboldState state);

    bool IsFollowingGrumbold() const override;
    bool IsDirectingCamera() const override;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

private:
    ActionManager* Manager() const;
    void Step(Pawn* grumbold);
    bool Showing() const;
    bool Snapping(const Pawn* grumbold) const;
};

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::TutorialScriptCameraIntro3::GrumboldState)
