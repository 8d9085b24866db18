#include "engine/backend/HeadlessAudioDevice.h"

#include <cmath>

#include "engine/resources/AudioClip.h"
#include "engine/resources/WavHeader.h"

namespace engine {
namespace {
// Frame steps add up with rounding; a clip of 0.5 s should end on frame 30 at 60 Hz.
constexpr double kEndSlack = 1e-9;
constexpr std::size_t kHistory = 4096;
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
    voices_[id] = Voice{clip.length(), 0, volume, loop, SoundPlacement::Flat()};
    if (played_.size() >= kHistory) played_.erase(played_.begin(), played_.begin() + kHistory / 2);
    played_.push_back({id, clip.path(), volume, SoundPlacement::Flat()});
    return id;
}

void HeadlessAudioDevice::Stop(int voice) { voices_.erase(voice); }

bool HeadlessAudioDevice::IsPlaying(int voice) const { return voices_.count(voice) != 0; }

double HeadlessAudioDevice::Position(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.position;
}

void HeadlessAudioDevice::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = volume;
        if (Played* p = History(voice)) p->volume = volume;
    }
}

void HeadlessAudioDevice::Place(int voice, const SoundPlacement& placement) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.placement = placement;
        if (Played* p = History(voice)) p->placement = placement;
    }
}

HeadlessAudioDevice::Played* HeadlessAudioDevice::History(int voice) {
    for (auto it = played_.rbegin(); it != played_.rend(); ++it)
        if (it->voice == voice) return &*it;
    return nullptr;
}

SoundPlacement HeadlessAudioDevice::Placement(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? SoundPlacement::Flat() : it->second.placement;
}

float HeadlessAudioDevice::Volume(int voice) const {
    auto it = voices_.find(voice);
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
