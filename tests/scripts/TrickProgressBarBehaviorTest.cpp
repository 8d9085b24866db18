#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/items/TrickItem.h"
#include "game/scripts/TrickProgressBarBehavior.h"

using namespace zdr;

namespace {

// Sawing the sofa shows the sofa's trick bar, once; any other animation
// puts it away.
TEST(TrickProgressBarBehavior, TheTrickBarShowsWhileHeSawsTheSofa) {
    engine::Scene scene("T");
    auto* sofa = scene.CreateObject("Sofa").AddComponent<TrickItem>();
    engine::GameObject& bar = scene.CreateObject("SofaBar");
    bar.SetActive(false);
    sofa->TrickProgressBar = &bar;
    auto* behaviour = scene.CreateObject("Pranko").AddComponent<TrickProgressBarBehavior>();
    behaviour->Item = sofa;
    behaviour->PlayAnimation("SawSofa");
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_TRUE(behaviour->IsPlaying);
    bar.SetActive(false);  // the bar may end itself; a second start of the saw does not bring it back
    behaviour->PlayAnimation("SawSofa");
    EXPECT_FALSE(bar.activeSelf());
    behaviour->PlayAnimation("Walk_Left");
    EXPECT_FALSE(behaviour->IsPlaying);
    behaviour->PlayAnimation("SawSofa");
    EXPECT_TRUE(bar.activeSelf());
    behaviour->PlayAnimation("MakeTrick");
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_EQ(behaviour->CurrentAnimation, "MakeTrick");
}

}  // namespace
