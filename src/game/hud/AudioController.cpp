/*
 * Takes the object's audio source in Start and destroys the whole object on the first Update that
 * finds the source missing or silent.
 */
#include "game/hud/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace zdr {

void AudioController::Start() { audioSource = GetComponent<engine::AudioSource>(); }

void AudioController::Update() {
    if (!audioSource || !audioSource->isPlaying()) gameObject().scene().Destroy(gameObject());
}

}  // namespace zdr
