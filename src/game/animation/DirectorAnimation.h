#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"

namespace zdr {

// The talking face of a message panel: steps back and forth through its
// faces a few times when a message appears, then rests on face 1.
class DirectorAnimation : public engine::Component {
public:
    std::vector<engine::TexturePtr> DirectorFaces;  // index 1 is the resting face
    engine::Rect DirectorRect;                      // fractions of the screen until Start
    float DirectorFaceInterval = 0.25f;
    float DirectorFaceStartTime = 0;
    int DirectorIndex = 0;
    int DirectorIncrement = 1;
    int NumberOfDirectorAnimationLoops = 2;
    int LoopContAux = 1;
    bool StartDirectorAnimation = true;

    void Restart();
    // Called on each draw pass of the panel that shows the face.
    void DrawFaces();
    // The endless form, for the exit question.
    void DrawFacesExit();

    void Start() override;
    void Reflect(engine::Reflector& r) override;

private:
    // One back-and-forth step when the interval has passed; true when the
    // turn at index 0 completed a loop.
    bool StepFace();
    void DrawFace(int index);
};

}  // namespace zdr
