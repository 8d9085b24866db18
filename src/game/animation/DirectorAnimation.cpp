/*
 * Runs a face animation from the draw calls of a panel, with no update of its own. Both draw
 * methods share StepFace, which moves DirectorIndex by at most one face per call; DrawFaces also
 * counts loops and then rests on face 1, while DrawFacesExit keeps going.
 */
#include "game/animation/DirectorAnimation.h"

#include "common/Helpers.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"

namespace zdr {
namespace {

float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup); }

}  // namespace

void DirectorAnimation::Restart() {
    DirectorIndex = 1;
    DirectorIncrement = 1;
    DirectorFaceStartTime = Now();
}

// With four faces and a start at 1, the index runs 2, 3, 2, 1, 0; the turn at 3 returns false, the
// one at 0 true.
bool DirectorAnimation::StepFace() {
    if (DirectorFaces.empty() || Now() - DirectorFaceStartTime <= DirectorFaceInterval) return false;
    DirectorFaceStartTime = Now();
    DirectorIndex += DirectorIncrement;
    const int last = static_cast<int>(DirectorFaces.size()) - 1;
    if (DirectorIndex != 0 && DirectorIndex != last) return false;
    DirectorIncrement = -DirectorIncrement;
    return DirectorIncrement > 0;  // turned at index 0
}

void DirectorAnimation::DrawFace(int index) {
    if (index < 0 || index >= static_cast<int>(DirectorFaces.size())) return;
    engine::Gui::DrawTexture(DirectorRect, DirectorFaces[static_cast<std::size_t>(index)]);
}

void DirectorAnimation::DrawFaces() {
    if (StartDirectorAnimation && StepFace()) {
        // LoopContAux starts at 1, so with two loops the first completed loop raises it to 2 and
        // the second stops the animation.
        if (LoopContAux == NumberOfDirectorAnimationLoops) {
            StartDirectorAnimation = false;
            LoopContAux = 1;
        } else {
            ++LoopContAux;
        }
    }
    DrawFace(StartDirectorAnimation ? DirectorIndex : 1);
}

void DirectorAnimation::DrawFacesExit() {
    StepFace();
    DrawFace(DirectorIndex);
}

void DirectorAnimation::Start() {
    SetEnabled(false);  // the panel drives it
    Helpers::AdjustRectangle(DirectorRect);
}

void DirectorAnimation::Reflect(engine::Reflector& r) {
    r.Field("DirectorFaces", DirectorFaces);
    r.Field("DirectorRect", DirectorRect);
    r.Field("DirectorFaceInterval", DirectorFaceInterval);
    r.Field("DirectorIndex", DirectorIndex);
    r.Field("DirectorIncrement", DirectorIncrement);
    r.Field("NumberOfDirectorAnimationLoops", NumberOfDirectorAnimationLoops);
    r.Field("LoopContAux", LoopContAux);
    r.Field("StartDirectorAnimation", StartDirectorAnimation);
}

}  // namespace zdr
