/*
 * Plays SampleHouse with every game type registered and checks how the level opens and how it is
 * left. The intro test assembles its own SampleHouse from the text of two fixture scenes and
 * mounts it from a scratch folder; the pause menu test starts the house without such a
 * replacement. Both call NoTestLevel before Start and then act only through taps and keys on an
 * 800 by 600 screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../frontend/MenuWorld.h"
#include "../support/ScratchFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Camera.h"
#include "game/Registration.h"
#include "game/frontend/InGameMenu.h"
#include "game/frontend/IntroAnimation.h"
#include "game/hud/CameraMover.h"
#include "game/level/GameInfo.h"
#include "game/world/Pawn.h"

using engine::KeyCode;
using zdr::IntroAnimation;

namespace {

// Levels played from the shipped menus whose scenes place the showcase
// drivers: every game type registered.
class MenuLevel : public frontendtest::MenuWorld {
protected:
    void RegisterTypes() override { zdr::RegisterGameComponents(); }
};

// A file that cannot be opened gives an empty string, which the caller has to check for.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(MenuLevel, TheIntroShowsGrumboldThenGlidesToPrankoWithTheEntranceMusic) {
    const std::string fixtures = PRANKO_TEST_FIXTURES;
    std::string level = ReadFile(fixtures + "/tricks/Scenes/TrickHouse.yaml");
    const std::string room = ReadFile(fixtures + "/frontend/Scenes/SampleHouse.yaml");
    ASSERT_FALSE(level.empty());
    ASSERT_FALSE(room.empty());
    // 17 is the length of the text replaced. The scene's name has to agree with the file written
    // below and with the name given to Start.
    level.replace(level.find("scene: TrickHouse"), 17, "scene: SampleHouse");
    const std::string anchor = "            CommentCharacter: \";\"\n";
    // Cuts from the Loader entry up to, not including, ZoneController. The leading spaces belong
    // to the markers and go along with the text, since YAML nests by indentation.
    const auto from = room.find("      - name: Loader\n"), to = room.find("  - name: ZoneController");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    level.insert(level.find(anchor) + anchor.size(),
                 "      - prefab: Audio/LevelMusic\n" + room.substr(from, to - from));
    // The marker is a comment inside the fixture scene; if its wording changes, substr throws
    // out_of_range.
    level += "\n" + room.substr(room.find("  # The pause menu;"));
    const testsupport::ScratchFolder scratch("pranko-intro-camera");
    const std::filesystem::path& dir = scratch.path();
    std::filesystem::create_directories(dir / "Scenes");
    // Both streams are temporaries, closed at the end of their statement, so the files are
    // complete before the folder is mounted.
    std::ofstream(dir / "Scenes/SampleHouse.yaml") << level;
    std::ofstream(dir / "BuildScenes.yaml") << "editions:\n  \"1\": [Entry, Transition, SampleHouse]\n";
    NoTestLevel();
    MountFirst(dir.string());
    Start("SampleHouse");
    Frame();

    auto* game = zdr::GameInfo::Instance.get();
    ASSERT_NE(game, nullptr);
    auto* camera = dynamic_cast<zdr::CameraMover*>(game->GameCamera.get());
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(Find("Level/Music/Entrance"), nullptr);
    auto* entrance = Find("Level/Music/Entrance")->GetComponent<engine::AudioSource>();
    ASSERT_NE(entrance, nullptr);
    // Grumbold waits in the kitchen, right of the hall Pranko comes into;
    // the view goes as far towards him as its bounds allow.
    ASSERT_GT(game->GetGrumbold()->position().x, 2.f);
    // Worked out left to right in float: 5.2 * 800 / 600 is about 6.93, so the camera belongs that
    // far left of MaxX. Grouping 800 / 600 first would divide integers and give 1.
    EXPECT_NEAR(camera->GameCamera->position().x, camera->MaxX - 5.2f * 800 / 600, 0.01f)
        << "the view starts on Grumbold";
    EXPECT_FALSE(entrance->isPlaying());

    // The middle of the screen. This tap ends the intro, and the music, silent just before, must
    // be playing after it.
    Tap(400, 300);
    ASSERT_TRUE(IntroAnimation::Finished);
    EXPECT_TRUE(camera->Interpolating) << "a glide, not a jump";
    const engine::Vector3 pranko = game->GetPranko()->position();
    EXPECT_EQ(camera->TargetPosition.x, pranko.x);
    EXPECT_EQ(camera->TargetPosition.y, pranko.y);
    EXPECT_TRUE(entrance->isPlaying());
}

class ShippedHouse : public MenuLevel {
protected:
    void SetUp() override {
        MenuLevel::SetUp();
        NoTestLevel();
    }
};

// Until the sample house has a referee, the back key still opens its pause
// menu, and the menu leads back to the level selection.
TEST_F(ShippedHouse, ItsPauseMenuLeadsBackToTheMenu) {
    Start("SampleHouse");
    Frame();
    Key(KeyCode::Escape);
    ASSERT_TRUE(zdr::InGameMenu::IsOpen());
    Frame();
    TapControl("GameMenu/MenuButton");
    // Pixel (524, 318), written as fractions of the screen size.
    Tap(0.655f * 800, 0.53f * 600);
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Entry"; }, 30));
    EXPECT_EQ(engine::Time::timeScale, 1) << "the pause does not carry over";
}

}  // namespace
