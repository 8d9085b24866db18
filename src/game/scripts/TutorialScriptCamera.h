#pragma once
#include "engine/core/EnumInfo.h"
#include "game/scripts/TutorialDirector.h"

namespace zdr {

class Pawn;
class TrickItem;

// The first tutorial's director: once Grumbold sets off it shows him walking
// into the smeared trick, waits until that is over, then shows him again when
// he slips on the marbles. While it shows him, taps are ignored and the drag
// camera waits.
class TutorialScriptCamera : public TutorialDirector {
public:
    enum class GrumboldState : int { Start = 0, MumSmearedTrick = 1, Hold = 2, MarbleTrick = 3, End = 4 };

    engine::Ref<TrickItem> MumSmeared;
    engine::Ref<TrickItem> Marble;
    GrumboldState State = GrumboldState::Start;

    static const char* StateName(GrumboldState state);

    bool IsFollowingGrumbold() const override;
    bool IsDirectingCamera() const override;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

private:
    GrumboldState Next(const Pawn* grumbold) const;
    // The shot of him is on (the overlay shows); the camera holds him unless
    // he is warping through the smeared trick.
    bool Showing() const;
    bool Snapping(const Pawn* grumbold) const;
};

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::TutorialScriptCamera::GrumboldState)
