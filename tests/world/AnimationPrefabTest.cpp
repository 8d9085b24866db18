/*
 * Loads a one-object scene from text and checks that the values in its prefab reach the fields of
 * the pawn and its animation controller. The loader gets the prefab from a map in memory through a
 * callback, while the pattern file comes from the test content. Both the content and the component
 * types have to be in place before the load, because the prefab refers to them by name.
 */
#include <gtest/gtest.h>

#include <map>

#include "../animation/TestContent.h"
#include "engine/scene/SceneLoader.h"
#include "game/animation/AnimationComponents.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/CoreComponents.h"
#include "game/world/WorldComponents.h"
#include "game/world/Pawn.h"

using namespace zdr;

namespace {

// The field names the art generator writes into its prefabs.
const char* kPrefab = R"(version: 1
root:
  name: Pranko
  components:
    - type: Pawn
      Speed: 2
      AnimController: "@Pranko"
      PortalUpAnimation: Walk_Up
      DefaultAnimation: Stand_Left
    - type: PawnAnimationController
      BaseAnimationPath: "Sprites/Pranko/"
      AnimationGUIDepth: 16
      DeltaLocation: [-60, -150]
      UseZDR2Sounds: true
      StandLeftAnimation: Stand_Up
      Animations:
        - Name: Walk_Left
          Type: Looping
          FrameRate: 12
          StartFrame: 0
          EndFrame: 7
          SheetColumns: 4
          SheetRows: 2
          TextureFileName: Walk_Left
          OriginalWidth: 480
          OriginalHeight: 360
          Sounds:
            - {Frame: 2, FileName: step_a}
            - {Frame: 6, FileName: step_b}
        - Name: MakeTrick
          Type: Single
          FrameRate: 10
          UsePattern: true
          Pattern: [0, 1, 2, 2, 3, 1]
          PatternFile: Patterns/MakeTrick
          SheetColumns: 2
          SheetRows: 2
          TextureFileName: MakeTrick
          DeltaLocation: [3, 4]
          Blocking: true
          HoldOnLastFrame: true
          HideOwnerOnAnimationEnd: true
          ShowChildRenderersOnEnd: true
          InfiniteLoop: true
          OverridesTransformation: true
          SoundPath: "Sound/other/"
)";

}  // namespace

TEST(AnimationPrefab, AGeneratedPrefabLoadsIntoTheControllerFields) {
    animtest::TestContent content;
    // The MakeTrick animation names this file, and the check on PatternFile below fails if it
    // cannot be found.
    content.Text("Patterns/MakeTrick", "P\n1\nC\n3\n");
    RegisterAnimationComponents();
    RegisterCoreComponents();
    RegisterWorldComponents();
    // The scene text says only Characters/Pranko; the loader adds the folder in front and the
    // extension behind, so the key must be the full path.
    std::map<std::string, std::string> files{{"Prefabs/Characters/Pranko.yaml", kPrefab}};
    engine::SceneLoader loader([&](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        // An empty result tells the loader that there is no such file.
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
    engine::SceneLoadReport report;
    auto scene = loader.LoadFromText("scene: T\nversion: 1\nobjects:\n  - prefab: Characters/Pranko\n    name: Pranko\n",
                                     "T.yaml", report);
    // Gathered so that a missing scene fails with the loader's own messages.
    std::string errors;
    for (const auto& e : report.errors) errors += e.Text() + "\n";
    ASSERT_TRUE(scene) << errors;
    auto* pawn = scene->Find("Pranko")->GetComponent<Pawn>();
    auto* c = scene->Find("Pranko")->GetComponent<PawnAnimationController>();
    ASSERT_TRUE(pawn && c);
    // The prefab gives the name of an object, and the field ends up with the controller component
    // on it.
    EXPECT_EQ(pawn->AnimController.get(), c);
    EXPECT_FLOAT_EQ(pawn->Speed, 2);
    EXPECT_EQ(pawn->DefaultAnimation, AnimationState::Stand_Left);
    EXPECT_EQ(c->BaseAnimationPath, "Sprites/Pranko/");
    EXPECT_EQ(c->AnimationGUIDepth, 16);
    EXPECT_EQ(c->DeltaLocation, (engine::Vector2{-60, -150}));
    EXPECT_TRUE(c->UseZDR2Sounds);
    EXPECT_EQ(c->StandLeftAnimation, AnimationState::Stand_Up);
    // Stops the test here if the count is wrong, since the entries are taken by index below.
    ASSERT_EQ(c->Animations.size(), 2u);

    const PawnAnimationInstance& walk = c->Animations[0];
    EXPECT_EQ(walk.Name, AnimationState::Walk_Left);
    EXPECT_EQ(walk.Type, AnimationType::Looping);
    EXPECT_FLOAT_EQ(walk.FrameRate, 12);
    // Frames 0 to 7 are eight, just what a sheet of 4 columns and 2 rows holds.
    EXPECT_EQ(walk.EndFrame, 7);
    EXPECT_EQ(walk.SheetColumns, 4);
    EXPECT_EQ(walk.TextureFileName, "Walk_Left");
    EXPECT_FLOAT_EQ(walk.OriginalHeight, 360);
    ASSERT_EQ(walk.Sounds.size(), 2u);
    EXPECT_EQ(walk.Sounds[1].Frame, 6);
    EXPECT_EQ(walk.Sounds[1].FileName, "step_b");
    // The walk entry leaves this key out, so the field must keep its default and not pick up the
    // true from the MakeTrick entry.
    EXPECT_FALSE(walk.OverridesTransformation);

    const PawnAnimationInstance& trick = c->Animations[1];
    EXPECT_TRUE(trick.UsePattern);
    // Order and repeats matter: 2 appears twice in a row and 1 comes back at the end, so the list
    // must not be sorted or thinned out.
    EXPECT_EQ(trick.Pattern, (std::vector<int>{0, 1, 2, 2, 3, 1}));
    ASSERT_TRUE(trick.PatternFile);
    // The same key also exists on the controller, where it is -60, -150; each level must keep its
    // own value.
    EXPECT_EQ(trick.DeltaLocation, (engine::Vector2{3, 4}));
    EXPECT_TRUE(trick.Blocking && trick.HoldOnLastFrame && trick.HideOwnerOnAnimationEnd &&
                trick.ShowChildRenderersOnEnd && trick.InfiniteLoop && trick.OverridesTransformation);
    EXPECT_EQ(trick.SoundPath, "Sound/other/");
    // The prefab does not mention this field, so this is the value it has when nothing is given.
    EXPECT_EQ(trick.SoundPath2, "Sound/ZDR2/sfx/");
}
