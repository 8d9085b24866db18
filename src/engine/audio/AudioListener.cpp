#include "engine/audio/AudioListener.h"

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
bool listenerMuted = false;
}  // namespace

void AudioListener::SetMuted(bool muted) {
    listenerMuted = muted;
    if (Runtime* r = Runtime::Current()) r->backend().audio().SetMuted(muted);
}

bool AudioListener::muted() { return listenerMuted; }

}  // namespace engine
