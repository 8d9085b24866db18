/*
 * Simulates playback with a list of live voices and a separate history of started ones. Play adds
 * to both, and Advance moves the clock and drops voices whose clip is over. SetVolume and Place
 * change both records, but only while the voice is live. History entries stay after their voice
 * ends.
 */
#include "engine/backend/HeadlessAudioDevice.h"

#include <algorithm>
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
    // An unreadable length is not a failure: the clip gets length 0, and a voice of that length
    // that does not loop ends at the first positive Advance.
    if (!WavHeader::ReadLength(bytes, lengthSeconds)) lengthSeconds = 0;
    return true;
}

int HeadlessAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    int id = next_++;
    if (next_ <= 0) next_ = 1;  // 0 means "no voice"; never hand it out after wrapping
    Voice v{clip.length(), 0, volume, loop, SoundPlacement::Flat()};
    if (Voice* old = Find(id))
        *old = v;  // only after the ids wrapped round
    else
        voices_.Add(id, v);
    // At 4096 entries, slots 2048 to 4095 rotate to the front and the count drops to 2048. The
    // vector keeps its size, so the older slots behind them are there to be overwritten.
    if (playedCount_ >= kHistory) {
        // Keep the newer half.
        std::rotate(played_.begin(), played_.begin() + kHistory / 2, played_.begin() + playedCount_);
        playedCount_ = kHistory / 2;
    }
    if (played_.empty()) played_.reserve(kHistory);
    // A slot is added only when no spare one is left by the halving or ClearPlayed; the reserve
    // above covers all 4096, so this does not reallocate.
    if (playedCount_ == played_.size()) played_.emplace_back();
    Played& p = played_[playedCount_++];
    p.voice = id;
    auto path = clipPaths_.find(std::string_view(clip.path()));
    // Set nodes do not move, so the view stored in the history stays valid as more paths are
    // added, and even if the clip itself is gone.
    if (path == clipPaths_.end()) path = clipPaths_.emplace(clip.path()).first;
    p.clip = *path;
    p.volume = volume;
    p.placement = SoundPlacement::Flat();
    return id;
}

void HeadlessAudioDevice::Stop(int voice) {
    voices_.Remove(voice);
}

bool HeadlessAudioDevice::IsPlaying(int voice) const { return Find(voice) != nullptr; }

double HeadlessAudioDevice::Position(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0;
}

void HeadlessAudioDevice::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->volume = volume;
        if (Played* p = History(voice)) p->volume = volume;
    }
}

void HeadlessAudioDevice::Place(int voice, const SoundPlacement& placement) {
    if (Voice* v = Find(voice)) {
        v->placement = placement;
        if (Played* p = History(voice)) p->placement = placement;
    }
}

HeadlessAudioDevice::Played* HeadlessAudioDevice::History(int voice) {
    // Searched from the newest entry back, so a voice started recently is found quickly and a
    // reused id yields its latest start.
    for (std::size_t i = playedCount_; i-- > 0;)
        if (played_[i].voice == voice) return &played_[i];
    return nullptr;
}

SoundPlacement HeadlessAudioDevice::Placement(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->placement : SoundPlacement::Flat();
}

float HeadlessAudioDevice::Volume(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0;
}

void HeadlessAudioDevice::Advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    voices_.RemoveIf([seconds](int, Voice& v) {
        v.position += seconds;
        if (v.position + kEndSlack < v.length) return false;
        if (!v.loop) return true;
        // An empty looping clip would wrap forever; it just stays at its start.
        v.position = v.length > 0 ? std::fmod(v.position, v.length) : 0;
        // Rounding can leave a looping voice a hair short of its end, which fmod does not wrap; a
        // position of 0.4999999999 in a 0.5 s clip becomes 0 here.
        if (v.length - v.position <= kEndSlack) v.position = 0;
        return false;
    });
}

}  // namespace engine
