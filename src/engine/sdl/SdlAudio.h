#pragma once
#include <utility>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/VoiceList.h"

namespace engine {

// Sounds through the mixer. Without a sound device (or when asked to stay
// silent) it still keeps every voice's play state and clip time, advanced by
// the frame clock, so the game behaves the same with or without speakers.
class SdlAudio final : public AudioDevice {
public:
    explicit SdlAudio(bool openDevice);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool deviceOpen() const { return open_; }

    bool CreateClip(const std::string& path, const std::vector<uint8_t>& bytes, double& lengthSeconds,
                    std::shared_ptr<void>& native) override;
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    double Position(int voice) const override;
    void SetVolume(int voice, float volume) override;
    void Place(int voice, const SoundPlacement& placement) override;
    void SetMuted(bool muted) override;
    bool muted() const override { return muted_; }
    void Advance(double seconds) override;

private:
    struct Voice {
        int channel = -1;  // mixer channel; -1 plays silently
        double length = 0;
        double position = 0;
        float volume = 1;
        bool loop = false;
    };
    bool Finished(int id, const Voice& v) const;
    Voice* Find(int voice) { return voices_.Find(voice); }
    const Voice* Find(int voice) const { return voices_.Find(voice); }
    void ApplyVolume(const Voice& v) const;

    bool open_ = false;
    bool audioStarted_ = false;
    bool muted_ = false;
    int frequency_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 0;
    int nextVoice_ = 1;
    VoiceList<Voice> voices_;
    std::vector<int> channelVoice_;  // which voice a mixer channel plays
};

}  // namespace engine
