#pragma once
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/VoiceList.h"

namespace engine {

// Plays nothing but keeps each voice's play state and clip time, moved on by
// the runtime's frame clock, so sound-driven rules run the same without a
// sound card.
class HeadlessAudioDevice : public AudioDevice {
public:
    // Knows the length of WAV files only; other sounds have length 0.
    bool CreateClip(const std::string& path, const std::vector<uint8_t>& bytes, double& lengthSeconds,
                    std::shared_ptr<void>& native) override;
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    double Position(int voice) const override;
    void SetVolume(int voice, float volume) override;
    void Place(int voice, const SoundPlacement& placement) override;
    void SetMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }
    // A non-looping voice ends at its clip's length; a looping one wraps.
    void Advance(double seconds) override;

    std::size_t playingCount() const { return voices_.size(); }
    float Volume(int voice) const;  // 0 for an unknown voice
    SoundPlacement Placement(int voice) const;  // flat for an unknown voice
    // The voices started lately (the last few thousand), in order, with
    // their latest volume and placement: one-shots end at once, so tests
    // read here what they were given. A bounded history whose slots are
    // reused, so a long run neither grows nor allocates for it.
    struct Played {
        int voice;
        std::string_view clip;  // the clip's path, kept by the device
        float volume;
        SoundPlacement placement;
    };
    std::span<const Played> played() const { return {played_.data(), playedCount_}; }
    void ClearPlayed() { playedCount_ = 0; }

private:
    struct Voice {
        double length;
        double position;
        float volume;
        bool loop;
        SoundPlacement placement;
    };
    Played* History(int voice);
    Voice* Find(int voice) { return voices_.Find(voice); }
    const Voice* Find(int voice) const { return voices_.Find(voice); }
    VoiceList<Voice> voices_;
    std::vector<Played> played_;  // slots [0, playedCount_) are live
    // Each clip path once: a sound played again costs no allocation.
    std::set<std::string, std::less<>> clipPaths_;
    std::size_t playedCount_ = 0;
    int next_ = 1;
    bool muted_ = false;
};

}  // namespace engine
