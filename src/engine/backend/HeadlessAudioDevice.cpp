#include "engine/backend/HeadlessAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/AudioClip.h"
#include "engine/resources/WavHeader.h"

namespace engine {
namespace {
// Frame steps add up with rounding; a clip of 0.5 s should end on frame 30 at 60 Hz.
constexpr double kEndSlack = 1e-9;
}  // namespace

bool HeadlessAudioDevice::CreateClip(const std::string&, const std::vector<uint8_t>& bytes, double& lengthSeconds,
                                     std::shared_ptr<void>& native) {
    native = nullptr;
    if (!WavHeader::ReadLength(bytes, lengthSeconds)) lengthSeconds = 0;
    return true;
}

int HeadlessAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    int id = next_++;
    if (next_ <= 0) next_ = 1;  // 0 means "no voice"; never hand it out after wrapping
    const Voice v{clip.length(), 0, volume, loop};
    auto at = std::lower_bound(voices_.begin(), voices_.end(), id, [](const auto& e, int i) { return e.first < i; });
    if (at != voices_.end() && at->first == id) at->second = v;
    else voices_.insert(at, {id, v});
    return id;
}

HeadlessAudioDevice::Voices::iterator HeadlessAudioDevice::Find(int voice) {
    auto at = std::lower_bound(voices_.begin(), voices_.end(), voice, [](const auto& e, int i) { return e.first < i; });
    return at != voices_.end() && at->first == voice ? at : voices_.end();
}

HeadlessAudioDevice::Voices::const_iterator HeadlessAudioDevice::Find(int voice) const {
    return const_cast<HeadlessAudioDevice*>(this)->Find(voice);
}

void HeadlessAudioDevice::Stop(int voice) {
    if (auto it = Find(voice); it != voices_.end()) voices_.erase(it);
}

bool HeadlessAudioDevice::IsPlaying(int voice) const { return Find(voice) != voices_.end(); }

double HeadlessAudioDevice::Position(int voice) const {
    auto it = Find(voice);
    return it == voices_.end() ? 0 : it->second.position;
}

void HeadlessAudioDevice::SetVolume(int voice, float volume) {
    if (auto it = Find(voice); it != voices_.end()) it->second.volume = volume;
}

float HeadlessAudioDevice::Volume(int voice) const {
    auto it = Find(voice);
    return it == voices_.end() ? 0 : it->second.volume;
}

void HeadlessAudioDevice::Advance(double seconds) {
    if (!(seconds > 0)) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.position += seconds;
        if (v.position + kEndSlack >= v.length) {
            if (!v.loop) {
                it = voices_.erase(it);
                continue;
            }
            // An empty looping clip would wrap forever; it just stays at its start.
            v.position = v.length > 0 ? std::fmod(v.position, v.length) : 0;
            if (v.length - v.position <= kEndSlack) v.position = 0;
        }
        ++it;
    }
}

}  // namespace engine
