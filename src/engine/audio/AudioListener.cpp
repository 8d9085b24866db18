/*
 * Keeps the mute flag apart from the devices, so it can be set before a backend runs and outlasts
 * one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/backend/Backend.h"

namespace engine {
namespace {
bool listenerMuted = false;
}  // namespace

void AudioListener::SetMuted(bool muted) {
    listenerMuted = muted;
    if (Backend* b = Backend::Current()) b->audio().SetMuted(muted);
}

bool AudioListener::muted() { return listenerMuted; }

}  // namespace engine
