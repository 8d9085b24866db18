/*
 * Checks that AnimationContentCheck reports missing sheets, missing frame sounds and unreadable
 * patterns across a scene, each once. The test creates a few content files, builds a pawn and an
 * item that refer to both present and absent ones, then searches the joined problem lines. The
 * exact count guards against extra reports, and the last checks cover what must not be reported or
 * changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/animation/AnimationContentCheck.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "TestContent.h"

using namespace zdr;

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// One pawn and one item whose animations name sheets and frame sounds, some
// of them not in the content.
TEST(AnimationContentCheck, NamesEverySheetAndSoundThatIsNotThereOnce) {
    animtest::TestContent content;
    // The only sheet and the only two sounds that exist; whatever else the animations name has to
    // be reported.
    content.Png("Sprites/Kid/Walk", 8, 8);
    content.Wav("Sound/sfx_hi/step", 0.1);
    content.Wav("Sound/ZDR2/sfx/creak", 0.1);

    engine::Scene scene("T");
    auto* pawn = scene.CreateObject("Kid").AddComponent<PawnAnimationController>();
    pawn->BaseAnimationPath = "Sprites/Kid/";
    PawnAnimationInstance walk, hello, wave;
    walk.Name = AnimationState::Walk_Left;
    walk.TextureFileName = "Walk";
    // The pattern names two sounds, but only step has a file in Sound/sfx_hi, so thud alone is a
    // problem.
    walk.PatternFile = std::make_shared<engine::TextAsset>("Patterns/Walk", "P\n1\nC\n0\n\nS\n2\n0, step\n1, thud\n");
    hello.Name = AnimationState::Hello;
    hello.TextureFileName = "Hello";
    wave.Name = AnimationState::Angry;
    wave.TextureFileName = "Hello";  // the same missing sheet: one problem
    // The instances are copied in, so later changes to the locals wouldn't reach the controller.
    pawn->Animations = {walk, hello, wave};

    auto* door = scene.CreateObject("Door").AddComponent<ItemAnimationController>();
    door->BaseAnimationPath = "Sprites/Door/";
    // Moves the sound lookup to Sound/ZDR2/sfx, the one folder that holds creak.
    door->UseZDR2Sounds = true;
    ItemAnimationInstance open;
    open.Name = ItemAnimationState::N2TrickItemIdleNormal;
    open.TextureFileName = "Open";
    open.PatternFile = std::make_shared<engine::TextAsset>("Patterns/Open", "P\n1\nC\n0\n\nS\n1\n0, creak\n");
    ItemAnimationInstance broken;
    broken.TextureFileName = "";  // no sheet named: nothing to look for
    broken.PatternFile = std::make_shared<engine::TextAsset>("Patterns/Broken", "P\nmany\n");
    door->Animations = {open, broken};

    std::vector<std::string> problems;
    AnimationContentCheck::Files(scene, problems);
    const std::string all = Joined(problems);
    // The four are the sound thud, the sheet Hello (named by two animations), the sheet Open and
    // the broken pattern.
    ASSERT_EQ(problems.size(), 4u) << all;
    EXPECT_NE(all.find("Kid: PawnAnimationController: animation Walk_Left: no sound Sound/sfx_hi/thud"),
              std::string::npos) << all;
    EXPECT_NE(all.find("Kid: PawnAnimationController: animation Hello: no sheet Sprites/Kid/Hello"),
              std::string::npos) << all;
    EXPECT_NE(all.find("Door: ItemAnimationController: animation N2TrickItemIdleNormal: no sheet Sprites/Door/Open"),
              std::string::npos) << all;
    EXPECT_NE(all.find("Patterns/Broken"), std::string::npos) << "a broken pattern file is named:\n" << all;
    EXPECT_EQ(all.find("step"), std::string::npos) << all;
    EXPECT_EQ(all.find("creak"), std::string::npos) << "the second edition's sound folder:\n" << all;
    // The walk pattern lists two sounds, so a check that stored its parsed result in the scene
    // would leave 2 here.
    EXPECT_EQ(pawn->Animations[0].Sounds.size(), 0u) << "the scene's own animations are left as they were";
}

}  // namespace
