/*
 * Plays clips on SDL_mixer channels and keeps a record of each voice beside them. Play hands out a
 * voice id and notes it in channelVoice_; since the mixer reuses channels, the other methods touch
 * a channel only while that table still names their voice. Voices without a channel live by the
 * clock that Advance moves, which also drops finished voices, so it has to be called regularly.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/resources/AudioClip.h"

namespace engine {
namespace {

// The number of voices that can be heard at once; further ones run silently.
constexpr int kChannels = 32;

// Scales 0..1 to the mixer's 0..128, so 0.5 gives 64; values outside the range are clamped.
int MixVolume(float v, bool muted) { return muted ? 0 : static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// ALSA prints its own complaints (a machine without a sound card gives eight
// lines) straight to stderr, whatever our log level. Its messages go to our
// log at debug level instead; our one-line warning says what matters.
extern "C" void AlsaToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    // Longer messages are cut off at 511 characters.
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    Log::Debug("ALSA: ", file ? file : "?", ":", line, " (", function ? function : "?", ") ", text,
               err ? " [error " : "", err ? std::to_string(err) : std::string(), err ? "]" : "");
}

// The same library SDL will load; kept loaded for the process, since the
// handler must outlive every ALSA call.
void RouteAlsaMessages() {
    // A static local runs the lambda once, however many devices are made.
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        // Without the library there is nothing to route.
        if (!alsa) return true;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&AlsaToLog);
        return true;
    }();
    (void)done;
}

// Length of a WAV without a device, so silent runs still know clip lengths.
double WavLength(const std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return -1;
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close `rw` on failure as well. A result of -1 means "not measurable", as
    // distinct from a length of 0.
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) return -1;
    SDL_FreeWAV(buffer);
    // One frame holds a sample for each channel: 16-bit stereo takes 4 bytes, so 176400 bytes at
    // 44100 Hz last 1 second.
    int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    if (frameBytes <= 0 || wav.freq <= 0) return 0;
    return static_cast<double>(length) / frameBytes / wav.freq;
}

}  // namespace

// Each early return leaves open_ false, which selects silent playing everywhere else.
SdlAudio::SdlAudio(bool openDevice) {
    if (!openDevice) return;
    // Comes before SDL starts its audio, since that is when ALSA begins to complain.
    RouteAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("audio: no sound system (", SDL_GetError(), "); playing silently");
        return;
    }
    // Kept apart from open_, so the destructor also shuts the subsystem down when opening the
    // mixer failed.
    audioStarted_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("audio: cannot open a sound device (", Mix_GetError(), "); playing silently");
        return;
    }
    Uint16 format = 0;
    // The device may differ from what was asked for; clip lengths are computed from the real
    // values.
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(kChannels);
    // 0 marks a channel without a voice; ids start at 1.
    channelVoice_.assign(kChannels, 0);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::CreateClip(const std::string& path, const std::vector<uint8_t>& bytes, double& lengthSeconds,
                          std::shared_ptr<void>& native) {
    if (bytes.empty()) return false;
    if (!open_) {
        double length = WavLength(bytes);
        if (length < 0) {
            // Only WAV can be measured without a device; keep the clip, lengthless.
            Log::Warning("audio: cannot measure ", path, " without a sound device; its length counts as 0");
            length = 0;
        }
        lengthSeconds = length;
        // Without a native chunk, Play takes the silent path.
        native.reset();
        return true;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Warning("audio: ", path, " is not a sound I can play: ", Mix_GetError());
        return false;
    }
    int frameBytes = bytesPerSample_ * channels_;
    // The mixer converts a clip to the device's format on loading, so `alen` counts output bytes
    // and not those of the file.
    lengthSeconds = frameBytes > 0 && frequency_ > 0 ? static_cast<double>(chunk->alen) / frameBytes / frequency_ : 0;
    // A shared_ptr<void> cannot know how to free a chunk, so it carries its own deleter.
    native = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return true;
}

int SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
    int id = nextVoice_++;
    Voice v;
    v.length = clip.length();
    v.volume = std::clamp(volume, 0.f, 1.f);
    v.loop = loop;
    if (open_ && clip.native()) {
        // The first -1 asks for any free channel; the last argument counts repeats, with -1 for
        // endless and 0 for playing once.
        v.channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.native()), loop ? -1 : 0);
        if (v.channel >= 0 && v.channel < static_cast<int>(channelVoice_.size())) {
            // Takes the channel over from its previous voice, which from now on counts as
            // finished.
            channelVoice_[v.channel] = id;
            // A channel keeps its panning and distance from the voice it played before.
            Mix_UnregisterAllEffects(v.channel);
            // The channel still has its last voice's volume, so it is set anew.
            ApplyVolume(v);
        } else {
            v.channel = -1;  // every channel busy: the voice still counts, silently
        }
    }
    voices_.Add(id, v);
    return id;
}

void SdlAudio::Stop(int voice) {
    const Voice* v = Find(voice);
    if (!v) return;
    int ch = v->channel;
    // A newer voice may have taken the channel; halting it then would cut off the wrong sound.
    if (ch >= 0 && channelVoice_[ch] == voice) {
        Mix_HaltChannel(ch);
        channelVoice_[ch] = 0;
    }
    voices_.Remove(voice);
}

// With a channel the mixer decides, not the clock. A silent voice ends when its position reaches
// its length, at once for length 0, and a silent loop ends only through Stop.
bool SdlAudio::Finished(int id, const Voice& v) const {
    if (v.channel >= 0) return channelVoice_[v.channel] != id || !Mix_Playing(v.channel);
    return !v.loop && v.position >= v.length;
}

// A finished voice stays in the list until the next Advance, so finding it is not enough.
bool SdlAudio::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    return v && !Finished(voice, *v);
}

double SdlAudio::Position(int voice) const {
    const Voice* found = Find(voice);
    if (!found) return 0;
    const Voice& v = *found;
    // Also keeps fmod from dividing by zero. At position 5 in a clip of length 2, a loop reports 1
    // and a single play reports 2.
    if (v.length <= 0) return 0;
    return v.loop ? std::fmod(v.position, v.length) : std::min(v.position, v.length);
}

void SdlAudio::ApplyVolume(const Voice& v) const {
    if (v.channel >= 0) Mix_Volume(v.channel, MixVolume(v.volume, muted_));
}

void SdlAudio::SetVolume(int voice, float volume) {
    Voice* v = Find(voice);
    if (!v) return;
    // Stored even for silent or muted voices, so unmuting can bring back the latest value.
    v->volume = std::clamp(volume, 0.f, 1.f);
    int ch = v->channel;
    if (ch >= 0 && channelVoice_[ch] == voice) ApplyVolume(*v);
}

void SdlAudio::Place(int voice, const SoundPlacement& placement) {
    const Voice* v = Find(voice);
    if (!v) return;
    const int ch = v->channel;
    if (ch < 0 || channelVoice_[ch] != voice) return;
    if (placement.flat()) {
        Mix_UnregisterAllEffects(ch);
        return;
    }
    // Equal-power pan: the far side fades, the near side stays full.
    const float pan = std::clamp(placement.pan, -1.f, 1.f);
    // Maps -1..1 to 0..90 degrees. The factor of root 2 below makes both sides 1 in the centre; at
    // pan 0.5 left is 0.54 (byte 138), while right is 1.31 and gets clamped to 255.
    const float angle = (pan + 1) * 0.25f * 3.14159265f;
    const float left = std::cos(angle) * 1.41421356f;
    const float right = std::sin(angle) * 1.41421356f;
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    if (!Mix_SetPanning(ch, byte(left), byte(right)))
        Log::Warning("audio: cannot pan channel ", ch, ": ", Mix_GetError());
    // In the mixer 0 is nearest and 255 farthest, so a larger distance sounds quieter.
    if (!Mix_SetDistance(ch, byte(placement.distance)))
        Log::Warning("audio: cannot set the distance of channel ", ch, ": ", Mix_GetError());
}

// Voices keep their own volume while muted; only the channels change.
void SdlAudio::SetMuted(bool muted) {
    muted_ = muted;
    for (auto& [id, v] : voices_)
        if (v.channel >= 0 && channelVoice_[v.channel] == id) ApplyVolume(v);
}

void SdlAudio::Advance(double seconds) {
    voices_.RemoveIf([this, seconds](int id, Voice& v) {
        // Moves audible voices too, since Position reads this clock and not the mixer. A silent
        // voice of 1 second at 0.9 ends in a step of 0.2.
        v.position += seconds;
        if (!Finished(id, v)) return false;
        // Clears the entry only if it is still this voice's, or a newer voice would lose its
        // channel.
        if (v.channel >= 0 && channelVoice_[v.channel] == id) channelVoice_[v.channel] = 0;
        return true;
    });
}

}  // namespace engine
