#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/resources/AudioClip.h"
#include "game/level/LevelMusic.h"

namespace zdr {

// The scene's music: the level music, the entrance music and applause of a
// level, the end-of-level jingles, and the sources of the menu controls'
// hover and click sounds and of the volume sample. One per scene, below the
// `Level` object, which keeps it in `Level::MusicPlayer`.
class MusicPlayer : public LevelMusic {
public:
    bool UseAlternateSounds = false;
    std::vector<engine::AudioClipPtr> LevelSounds;
    std::vector<engine::AudioClipPtr> AlternateLevelSounds;
    engine::AudioClipPtr LevelStart;
    engine::AudioClipPtr EntranceSound;
    engine::Ref<engine::AudioSource> EntranceSoundSource;
    engine::AudioClipPtr SuccessNormal;
    engine::AudioClipPtr SuccessPerfect;
    engine::AudioClipPtr Caught;
    engine::AudioClipPtr Failed;
    engine::AudioClipPtr Joke;
    engine::Ref<engine::AudioSource> LevelMusicSource;
    engine::Ref<engine::AudioSource> EffectsMusicSource;
    engine::AudioClipPtr EntranceClap;
    engine::Ref<engine::AudioSource> ChangeVolume;
    engine::Ref<engine::AudioSource> HoverSound;
    engine::Ref<engine::AudioSource> ClickSound;
    bool OneTime = false;
    bool IsEntry = false;

    // Seconds between a level's start and its music, leaving room for the
    // applause and the entrance music.
    static constexpr double LevelMusicDelay = 15;

    // The last slider the player touched was the sound level's (the menus'
    // sliders keep it with `Control::LastClick`): the next music start plays
    // the volume sample first, so the player hears the new level.
    static inline bool SoundSliderTouchedLast = false;

    // Sound level times music level; the sources clamp it to [0, 1].
    static float MusicVolume();

    void PlayLevelMusic() override;
    void PlayMusic();
    void StartMusic();
    // The `Normal` clip of the chosen list, or what the list has.
    engine::AudioClipPtr GetLevelMusic() const;
    void PlayEntranceMusic() override;
    void StopEntranceMusic();
    void StopAllSounds() override;
    void PlayEffectsMusic(const engine::AudioClipPtr& clip);
    void PlayCaughtMusic() override;
    void PlayFailedMusic() override;
    void PlaySuccess(bool perfect) override;
    void PlayJokeMusic();
    // A menu button pressed, at the effects level.
    void PlayClickSound();

    // Sources not placed with the scene are the children of these names:
    // LevelMusic, Effects, Entrance, Volume, Hover, Click.
    void Awake() override;
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    static void ResetClassState() { SoundSliderTouchedLast = false; }

private:
    void StopLevelMusic();
};

}  // namespace zdr
