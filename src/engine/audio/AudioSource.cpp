/*
 * Plays a clip on the current backend's audio device and remembers the voice together with the
 * device that issued it. Later calls reach that voice only while the same device is still current.
 * Without a device a local flag stands in for the play state. One-shots leave no state in a
 * source; their voice goes to the caller.
 */
#include "engine/audio/AudioSource.h"

#include "engine/backend/Backend.h"
#include "engine/physics/Camera.h"

namespace engine {
namespace {

// Also maps NaN (a broken scene value) to silence.
float ClampVolume(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }

// A device that was started after the listener was muted has to learn it.
void ApplyMute(AudioDevice& device) {
    if (device.muted() != AudioListener::muted()) device.SetMuted(AudioListener::muted());
}

}  // namespace

AudioDevice* AudioSource::Device() {
    Backend* b = Backend::Current();
    return b ? &b->audio() : nullptr;
}

// A voice number means nothing on another runtime's device.
bool AudioSource::OwnsVoice() const { return voice_ != 0 && device_ && device_ == Device(); }

void AudioSource::SetVolume(float v) {
    volume_ = ClampVolume(v);
    if (OwnsVoice()) device_->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    // Stopping first keeps a source to one voice at a time, and it happens even when there is no
    // clip to play next.
    Stop();
    if (!clip) return;
    AudioDevice* device = Device();
    if (!device) {
        localPlaying_ = true;
        return;
    }
    // The mute state has to reach the device before the sound starts, or a muted game could let it
    // be heard.
    ApplyMute(*device);
    device_ = device;
    voice_ = device->Play(*clip, volume_, loop);
}

void AudioSource::Stop() {
    // A voice of a device that is no longer current is merely forgotten.
    if (OwnsVoice()) device_->Stop(voice_);
    voice_ = 0;
    device_ = nullptr;
    localPlaying_ = false;
}

bool AudioSource::isPlaying() const {
    if (OwnsVoice()) return device_->IsPlaying(voice_);
    // No clock runs this flag down, so without a device even a clip that does not loop counts as
    // playing until Stop.
    return localPlaying_;
}

double AudioSource::time() const { return OwnsVoice() && device_->IsPlaying(voice_) ? device_->Position(voice_) : 0; }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Reflect(Reflector& r) {
    r.Field("clip", clip);
    r.Field("volume", volume_);
    // The reflector gets the field itself, past SetVolume, so the range is restored here; a voice
    // already playing is not told.
    volume_ = ClampVolume(volume_);
    r.Field("loop", loop);
    r.Field("playOnAwake", playOnAwake);
    r.Field("spatialBlend", spatialBlend);
}

int AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume, float spatialBlend,
                                 float minDistance) {
    AudioDevice* device = Device();
    if (!clip || !device) return 0;
    ApplyMute(*device);
    const int voice = device->Play(*clip, ClampVolume(volume), false);
    const Camera* view = Camera::main();
    if (voice != 0 && view) {
        // Computed once at the start, so the sound does not follow later camera moves. A flat
        // result needs no call, since a new voice is flat already.
        const SoundPlacement placement = SoundPlacement::From(position, view->position(), spatialBlend, minDistance);
        if (!placement.flat()) device->Place(voice, placement);
    }
    return voice;
}

}  // namespace engine
