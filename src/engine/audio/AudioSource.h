#pragma once
#include "engine/audio/AudioListener.h"
#include "engine/core/Component.h"
#include "engine/resources/AudioClip.h"

namespace engine {

class AudioDevice;

// A scene sound source. Volume is clamped to [0, 1].
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;  // plays when enabled
    float spatialBlend = 0;

    float volume() const { return volume_; }
    void SetVolume(float v);
    void Play();
    void Stop();
    bool isPlaying() const;
    double time() const;  // seconds into the clip; 0 when stopped

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

    // Fire-and-forget sound at a world position, placed in the stereo field
    // and softened by its distance from the main camera's view centre as far
    // as `spatialBlend` asks (SoundPlacement). Returns the voice, 0 for none.
    static int PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume = 1,
                               float spatialBlend = 0, float minDistance = 10);

private:
    // The running backend's device, or nullptr in unit tests without a runtime.
    static AudioDevice* Device();
    bool OwnsVoice() const;

    float volume_ = 1;
    int voice_ = 0;
    AudioDevice* device_ = nullptr;  // the device voice_ belongs to
    bool localPlaying_ = false;      // play state when there is no device
};

}  // namespace engine
