/*
 * Checks the order of a level's sounds with a Level object present and a referee in the scene:
 * applause and entrance music first, the looping level music after about fifteen seconds, and
 * silence from it once Pranko is caught. The scene must be complete before the first frame, since
 * that hands it to the runtime.
 */
#include "HudFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/hud/MusicPlayer.h"
#include "game/level/Level.h"

namespace {

// A level with its music player below the Level object: what plays when.
class LevelSoundTest : public hudtest::HudFixture {
protected:
    zdr::MusicPlayer* music = nullptr;
    engine::AudioSource *level = nullptr, *effects = nullptr, *entrance = nullptr;
    engine::AudioClipPtr loop = std::make_shared<engine::AudioClip>("Music/Loop", 4),
                         clap = std::make_shared<engine::AudioClip>("Music/Clap", 3),
                         enter = std::make_shared<engine::AudioClip>("Music/Enter", 2),
                         caught = std::make_shared<engine::AudioClip>("Music/Caught", 2);

    void SetUp() override {
        HudFixture::SetUp();
        auto& lv = scene->CreateObject("Level");
        lv.AddComponent<zdr::Level>();
        auto& m = scene->CreateObject("Music", &lv);
        music = m.AddComponent<zdr::MusicPlayer>();
        // The player's source fields are not assigned here; the fixture supplies just these names
        // and the parent.
        auto source = [&](const char* name) { return scene->CreateObject(name, &m).AddComponent<engine::AudioSource>(); };
        level = source("LevelMusic");
        level->loop = true;
        effects = source("Effects");
        entrance = source("Entrance");
        // Both entries are the same clip, so the test does not depend on which one is picked.
        music->LevelSounds = {loop, loop};
        music->EntranceClap = clap;
        music->EntranceSound = enter;
        music->Caught = caught;
    }
};

TEST_F(LevelSoundTest, ApplauseEntranceThenMusicAndTheCatchStopsIt) {
    Frames(2);
    EXPECT_EQ(effects->clip, clap);
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_TRUE(entrance->isPlaying()) << "the cast starts at once without an intro";
    EXPECT_FALSE(level->isPlaying());
    // 750 frames of 0.02 s after the first two: 15.04 s in all, just past the wait.
    Frames(15 * kFramesPerSecond);
    EXPECT_TRUE(level->isPlaying());
    EXPECT_EQ(level->clip, loop);
    game->OnNeighborCaughtPranko();
    EXPECT_FALSE(level->isPlaying());
    EXPECT_EQ(effects->clip, caught);
}

}  // namespace
