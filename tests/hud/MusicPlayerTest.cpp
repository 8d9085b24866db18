/*
 * Checks when music, applause and jingles sound, how loud, and from where. The fixture builds one
 * player with four audio sources and named clips, and runs no frame after adding it, so a test can
 * still change switches or lists before the player starts. The tests then step frames, call the
 * player and look at which source plays which clip. The sound and music settings are static
 * members of Level, so the set-up puts them back to on and full. The last test instead reads the
 * placements that the headless audio backend recorded for animation sounds.
 */
#include "HudWorld.h"
#include "game/animation/AnimationHelpers.h"
#include "engine/audio/AudioSource.h"
#include "game/hud/MusicPlayer.h"
#include "game/level/Level.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using zdr::Level;
using zdr::MusicPlayer;

// The expectations compare clip pointers, so a test must reuse the same clip object; a second clip
// of the same name would not be equal.
engine::AudioClipPtr Clip(const char* name, double seconds) { return std::make_shared<AudioClip>(name, seconds); }

class MusicPlayerTest : public hudtest::HudWorld {
protected:
    MusicPlayer* music = nullptr;
    AudioSource* level = nullptr;
    AudioSource* effects = nullptr;
    AudioSource* entrance = nullptr;
    AudioSource* volume = nullptr;
    engine::AudioClipPtr slow = Clip("Music/Slow", 30), normal = Clip("Music/Normal", 30);
    engine::AudioClipPtr clap = Clip("Music/Clap", 2), caught = Clip("Music/Caught", 3),
                         perfect = Clip("Music/Perfect", 3), enter = Clip("Music/Enter", 5);

    void SetUp() override {
        HudWorld::SetUp();
        auto& go = scene->CreateObject("Music");
        music = go.AddComponent<MusicPlayer>();
        auto source = [&](const char* name) {
            auto* s = scene->CreateObject(name, &go).AddComponent<AudioSource>();
            return s;
        };
        level = source("LevelMusic");
        level->loop = true;
        effects = source("Effects");
        entrance = source("Entrance");
        volume = source("Volume");
        // The sample belongs to its source from the start. The level and effects sources get no
        // clip here; the player hands them one when it plays.
        volume->clip = Clip("Music/Volume", 0.5);
        music->LevelMusicSource = level;
        music->EffectsMusicSource = effects;
        music->EntranceSoundSource = entrance;
        music->ChangeVolume = volume;
        // The order matters: the player takes the second entry as the level's music and falls back
        // to the first when there is just one.
        music->LevelSounds = {slow, normal};
        music->EntranceClap = clap;
        music->Caught = caught;
        music->SuccessPerfect = perfect;
        music->EntranceSound = enter;
        Settings(true, true);
    }
    // Resets both sliders to 10 as well, so a call that changes a switch also undoes a changed
    // volume.
    static void Settings(bool sound, bool musicOn) {
        Level::AudioEnabled = sound;
        Level::MusicEnabled = musicOn;
        Level::AudioLevel = 10;
        Level::MusicLevel = 10;
    }
};

TEST_F(MusicPlayerTest, ALevelClapsThenStartsItsMusicFifteenSecondsLater) {
    Frames(1);
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_EQ(effects->clip, clap);
    // The first call after the applause just schedules the music. The extra frame further down
    // keeps the check off the exact 15-second boundary.
    music->PlayLevelMusic();
    EXPECT_FALSE(level->isPlaying());
    Frames(14 * kFramesPerSecond);
    EXPECT_FALSE(level->isPlaying());
    Frames(kFramesPerSecond + 1);
    ASSERT_TRUE(level->isPlaying());
    EXPECT_EQ(level->clip, normal);  // the Normal element
    EXPECT_FLOAT_EQ(level->volume(), 1);
    // Later calls play at once and never restart what plays.
    const double at = level->time();
    music->PlayLevelMusic();
    EXPECT_DOUBLE_EQ(level->time(), at);
}

// The sliders store 0 to 10; the music plays at its share of the sound level.
TEST_F(MusicPlayerTest, TheVolumeSlidersSetHowLoudTheMusicAndClicksPlay) {
    struct Case {
        float sound, music, musicVolume;
    };
    // The two shares multiply and a value past 10 counts as full: 5 and 5 give 0.5 x 0.5 = 0.25,
    // while 12 and 10 give 1 and not 1.2.
    for (const Case c : {Case{10, 10, 1}, Case{10, 5, 0.5f}, Case{5, 10, 0.5f}, Case{5, 5, 0.25f}, Case{0, 10, 0},
                         Case{10, 0, 0}, Case{12, 10, 1}}) {
        Level::AudioLevel = c.sound;
        Level::MusicLevel = c.music;
        EXPECT_FLOAT_EQ(zdr::MusicPlayer::MusicVolume(), c.musicVolume) << c.sound << " / " << c.music;
    }
}

TEST_F(MusicPlayerTest, TheMenuPlaysAtOnceWithoutApplause) {
    // Has to be set before the first frame, because the applause is decided there.
    music->IsEntry = true;
    Frames(1);
    EXPECT_FALSE(effects->isPlaying());
    music->PlayLevelMusic();
    EXPECT_TRUE(level->isPlaying());
}

TEST_F(MusicPlayerTest, TheMusicSwitchWinsOverTheSoundSlider) {
    struct Case {
        bool musicOn, sliderLast;
        bool music, sample;
    } cases[] = {
        {true, false, true, false},
        {true, true, true, true},
        {false, true, false, true},  // the slider plays its sample but the music stays off
        {false, false, false, false},
    };
    Frames(1);
    for (const Case& c : cases) {
        // Both sources are stopped so that whatever plays afterwards comes from this row's
        // PlayMusic call.
        level->Stop();
        volume->Stop();
        Level::MusicEnabled = c.musicOn;
        MusicPlayer::SoundSliderTouchedLast = c.sliderLast;
        music->PlayMusic();
        EXPECT_EQ(level->isPlaying(), c.music) << c.musicOn << c.sliderLast;
        EXPECT_EQ(volume->isPlaying(), c.sample) << c.musicOn << c.sliderLast;
    }
}

TEST_F(MusicPlayerTest, JinglesNeedMusicAndSoundAndReplaceWhatPlays) {
    Frames(1);
    music->PlayLevelMusic();
    // PlayLevelMusic is still waiting out the applause; PlayMusic starts without that wait and
    // gives the jingle something to replace.
    music->PlayMusic();
    ASSERT_TRUE(level->isPlaying());
    music->PlayCaughtMusic();
    EXPECT_FALSE(level->isPlaying());
    EXPECT_EQ(effects->clip, caught);
    EXPECT_TRUE(effects->isPlaying());
    music->PlaySuccess(true);
    EXPECT_EQ(effects->clip, perfect);

    // The last jingle would still be playing and hide the result, so it is stopped before the
    // music switch goes off.
    effects->Stop();
    Settings(true, false);
    music->PlaySuccess(true);
    EXPECT_FALSE(effects->isPlaying());
    // The entrance music does not ask the music switch.
    music->PlayEntranceMusic();
    EXPECT_TRUE(entrance->isPlaying());
    music->StopAllSounds();
    EXPECT_FALSE(entrance->isPlaying());
}

TEST_F(MusicPlayerTest, SoundOffAtTheStartPlaysTheMusicAtOnceLater) {
    // With sound off in the first frame there is no applause to wait for, so the later call skips
    // the 15 seconds.
    Settings(false, true);
    Frames(1);
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_TRUE(music->OneTime);
    Settings(true, true);
    music->PlayLevelMusic();
    EXPECT_TRUE(level->isPlaying());
}

TEST_F(MusicPlayerTest, AShortMusicListPlaysWhatItHas) {
    music->IsEntry = true;
    music->LevelSounds = {slow};
    Frames(1);
    music->PlayLevelMusic();
    EXPECT_EQ(level->clip, slow);
    // A playing source is left alone, so without this stop the empty list would go untested.
    level->Stop();
    music->LevelSounds.clear();
    music->PlayLevelMusic();  // a warning, no crash
    EXPECT_FALSE(level->isPlaying());
}

TEST_F(MusicPlayerTest, FrameSoundsArePlacedByTheirDistanceFromTheViewCentre) {
    Frames(1);
    // Drops whatever the first frame played, so that the indexes below count from the first step
    // sound.
    backend.headlessAudio().ClearPlayed();
    auto step = Clip("Sound/step", 0.2);
    zdr::AnimationHelpers::PlaySound(step, {0, 0, 0}, 1, 0.75f);    // at the centre
    zdr::AnimationHelpers::PlaySound(step, {-6, 0, 0}, 1, 0.75f);   // at the left edge
    zdr::AnimationHelpers::PlaySound(step, {12, 3, 0}, 1, 0.75f);   // far to the right
    zdr::AnimationHelpers::PlaySound(step, {-6, 0, 0}, 1, 0);       // flat
    const auto& played = backend.headlessAudio().played();
    ASSERT_EQ(played.size(), 4u);
    EXPECT_FLOAT_EQ(played[0].placement.pan, 0);
    EXPECT_FLOAT_EQ(played[0].placement.distance, 0);
    EXPECT_LT(played[1].placement.pan, -0.2f);
    EXPECT_GT(played[1].placement.distance, 0.05f);
    EXPECT_GT(played[2].placement.pan, -played[1].placement.pan);
    EXPECT_GT(played[2].placement.distance, played[1].placement.distance);
    EXPECT_LT(played[2].placement.distance, 0.75f);  // never further than the blend lets it go
    EXPECT_TRUE(played[3].placement.flat());
    // The view moves: the same spot now sounds from the centre.
    cameraObject->SetLocalPosition({-6, 0, -10});
    // No frame runs after the camera moves: its position is read when the sound is played.
    zdr::AnimationHelpers::PlaySound(step, {-6, 0, 0}, 1, 0.75f);
    EXPECT_TRUE(backend.headlessAudio().played().back().placement.flat());
    // Sound effects off: nothing plays.
    Level::AudioEnabled = false;
    zdr::AnimationHelpers::PlaySound(step, {0, 0, 0}, 1, 0.75f);
    // Four sounds at first and one after the camera moved; the last call adds none.
    EXPECT_EQ(backend.headlessAudio().played().size(), 5u);
}

}  // namespace
