#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

class AnimationDataCheck : public apptest::PrankoProgram {
protected:
    AnimationDataCheck() : PrankoProgram("pranko-anim-check") {}
};

// A figure whose sheet was never drawn: the check names it with its place,
// where a run would only show an empty spot.
TEST_F(AnimationDataCheck, AMissingSheetIsAProblemOfTheScene) {
    Write("c/Scenes/Ghost.yaml", R"(scene: Ghost
version: 1
objects:
  - name: Ghost
    components:
      - type: PawnAnimationController
        BaseAnimationPath: "Sprites/Ghost/"
        Animations:
          - {Name: Hello, Type: Single, FrameRate: 8, StartFrame: 0, EndFrame: 0, SheetColumns: 1, SheetRows: 1,
             TextureFileName: Hello}
)");
    testing::internal::CaptureStdout();
    const int code = Run({"--check-data", "--content", Path("c")});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(code, 0);
    EXPECT_NE(out.find("Scenes/Ghost.yaml:6: Ghost: PawnAnimationController: animation Hello: no sheet "
                       "Sprites/Ghost/Hello"),
              std::string::npos)
        << out;
}

}  // namespace
