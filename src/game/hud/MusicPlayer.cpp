/*
 * Plays the level music, the entrance sounds, the jingles and the menu click, with a separate
 * source for each group so that one can stop while another goes on. PlayLevelMusic decides when
 * the music begins, PlayMusic checks the switches, and StartMusic picks the clip and starts it.
 * The jingles silence the level music and then share PlayEffectsMusic with the entrance applause.
 * Volumes are worked out from the static settings in Level when a start method runs.
 */
#include "game/hud/MusicPlayer.h"

#include "game/core/SoundSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/Level.h"
#include "game/level/LevelMusicSpeed.h"

namespace zdr {

// The sound level is the whole game's, the music level the music's share of it.
float MusicPlayer::MusicVolume() { return SoundSettings::Gain(Level::AudioLevel) * SoundSettings::Gain(Level::MusicLevel); }

void MusicPlayer::Awake() {
    // A source placed with the scene wins; otherwise the direct children are searched by name. The
    // loop goes on after a match, so of two children with the same name the later one is taken.
    auto child = [this](engine::Ref<engine::AudioSource>& source, const char* name) {
        if (source) return;
        const engine::GameObject& go = gameObject();
        for (std::size_t i = 0; i < go.childCount(); ++i)
            if (go.child(i)->name() == name) source = go.child(i)->GetComponent<engine::AudioSource>();
    };
    child(LevelMusicSource, "LevelMusic");
    child(EffectsMusicSource, "Effects");
    child(EntranceSoundSource, "Entrance");
    child(ChangeVolume, "Volume");
    child(HoverSound, "Hover");
    child(ClickSound, "Click");
}

void MusicPlayer::Start() {
    if (!IsEntry) PlayEffectsMusic(EntranceClap);
    // With the sound off PlayEffectsMusic refuses the applause, so there is nothing to leave room
    // for: setting OneTime makes PlayLevelMusic start without its delay.
    if (!Level::AudioEnabled) OneTime = true;
}

void MusicPlayer::PlayLevelMusic() {
    if (OneTime || IsEntry) {
        PlayMusic();
        return;
    }
    // Set before the delay has run out, so a second call within those 15 seconds starts the music
    // at once. The pending call then finds the same clip playing, and StartMusic lets it run on.
    OneTime = true;
    Invoke("PlayMusic", LevelMusicDelay, [this] { PlayMusic(); });
}

void MusicPlayer::PlayMusic() {
    // The sample comes before the music switch is checked, so the player hears the new level even
    // with the music off.
    if (SoundSliderTouchedLast && ChangeVolume) {
        ChangeVolume->SetVolume(MusicVolume());
        ChangeVolume->Play();
    }
    // The music switch has the last word, whatever slider was touched.
    if (!Level::MusicEnabled) return;
    StartMusic();
}

engine::AudioClipPtr MusicPlayer::GetLevelMusic() const {
    const std::vector<engine::AudioClipPtr>& list = UseAlternateSounds ? AlternateLevelSounds : LevelSounds;
    const auto normal = static_cast<std::size_t>(LevelMusicSpeed::Normal);
    // A list too short to reach the Normal index gives its last clip. An empty list gives null,
    // which StartMusic reports.
    if (list.size() > normal) return list[normal];
    return list.empty() ? nullptr : list.back();
}

void MusicPlayer::StartMusic() {
    if (!LevelMusicSource) return;
    engine::AudioClipPtr clip = GetLevelMusic();
    if (!clip) {
        engine::Log::Warning(gameObject().path(), ": MusicPlayer.",
                             UseAlternateSounds ? "AlternateLevelSounds" : "LevelSounds", ": no music to play");
        return;
    }
    engine::AudioSource& source = *LevelMusicSource;
    // The volume is set before the early return below, so music that is already playing takes on a
    // changed level without starting over.
    source.SetVolume(MusicVolume());
    if (source.isPlaying() && source.clip == clip) return;
    source.clip = clip;
    source.Play();
}

void MusicPlayer::PlayEntranceMusic() {
    if (!EntranceSoundSource || !EntranceSound) return;
    engine::AudioSource& source = *EntranceSoundSource;
    source.SetVolume(MusicVolume());
    if (source.isPlaying() && source.clip == EntranceSound) return;
    source.clip = EntranceSound;
    source.Play();
}

void MusicPlayer::PlayClickSound() {
    if (!ClickSound || !ClickSound->clip) return;
    ClickSound->SetVolume(SoundSettings::Gain(Level::AudioLevel));
    ClickSound->Play();
}

void MusicPlayer::StopEntranceMusic() {
    if (EntranceSoundSource) EntranceSoundSource->Stop();
}

void MusicPlayer::StopLevelMusic() {
    if (LevelMusicSource) LevelMusicSource->Stop();
}

void MusicPlayer::StopAllSounds() {
    // Just the level, effects and entrance sources are stopped; a click, hover sound or volume
    // sample plays to its end.
    StopLevelMusic();
    if (EffectsMusicSource) EffectsMusicSource->Stop();
    StopEntranceMusic();
}

void MusicPlayer::PlayEffectsMusic(const engine::AudioClipPtr& clip) {
    if (!Level::MusicEnabled || !Level::AudioEnabled || !EffectsMusicSource || !clip) return;
    engine::AudioSource& source = *EffectsMusicSource;
    source.SetVolume(MusicVolume());
    // Unlike the level music, a clip that is already playing is not spared: a new jingle replaces
    // the applause, and the same jingle begins again.
    source.clip = clip;
    source.Play();
}

void MusicPlayer::PlayCaughtMusic() {
    // The level music stops even when PlayEffectsMusic then declines to play, for instance because
    // no clip is placed.
    StopLevelMusic();
    PlayEffectsMusic(Caught);
}

void MusicPlayer::PlayFailedMusic() {
    StopLevelMusic();
    PlayEffectsMusic(Failed);
}

void MusicPlayer::PlaySuccess(bool perfect) {
    StopLevelMusic();
    PlayEffectsMusic(perfect ? SuccessPerfect : SuccessNormal);
}

void MusicPlayer::PlayJokeMusic() {
    StopLevelMusic();
    PlayEffectsMusic(Joke);
}

void MusicPlayer::Reflect(engine::Reflector& r) {
    r.Field("UseAlternateSounds", UseAlternateSounds);
    r.Field("LevelSounds", LevelSounds);
    r.Field("AlternateLevelSounds", AlternateLevelSounds);
    r.Field("LevelStart", LevelStart);
    r.Field("EntranceSound", EntranceSound);
    r.Field("EntranceSoundSource", EntranceSoundSource);
    r.Field("SuccessNormal", SuccessNormal);
    r.Field("SuccessPerfect", SuccessPerfect);
    r.Field("Caught", Caught);
    r.Field("Failed", Failed);
    r.Field("Joke", Joke);
    r.Field("LevelMusicSource", LevelMusicSource);
    r.Field("EffectsMusicSource", EffectsMusicSource);
    r.Field("EntranceClap", EntranceClap);
    r.Field("ChangeVolume", ChangeVolume);
    r.Field("HoverSound", HoverSound);
    r.Field("ClickSound", ClickSound);
    r.Field("OneTime", OneTime);
    r.Field("IsEntry", IsEntry);
}

}  // namespace zdr
