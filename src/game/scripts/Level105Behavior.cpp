/*
 * Rings a phone and changes the piano's use animation. Update starts the sound while Pranko plays
 * MobileCall, and PlayAnimation stops it at TalkPhone; PhoneAux marks the ringing in between. The
 * football's trick separately gives the piano a new animation list, once.
 */
#include "game/scripts/Level105Behavior.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/animation/PawnAnimationController.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

void Level105Behavior::Update() {
    // Pranko may still be in MobileCall when TalkPhone clears PhoneAux. Without canPlayAudio the
    // next Update would start the ringing again; it stays blocked until an animation other than
    // TalkPhone begins.
    Pawn* pranko = Pranko.get();
    if (pranko && pranko->AnimController && pranko->AnimController->IsPlaying(AnimationState::MobileCall) &&
        !PhoneAux && canPlayAudio) {
        PhoneAux = true;
        phoneSource_ = BehaviorTargets::SoundOf(PhoneSound.get());
        BehaviorTargets::SetActive(PhoneSound.get(), true);
    }
    if (!oneTime && Football && Football->GotTricked) {
        oneTime = true;
        NewPianoAnimation = std::make_shared<std::vector<AnimationState>>(
            std::vector<AnimationState>{AnimationState::PlayPianoLong});
        if (Piano) Piano->GrumboldUseAnimation = NewPianoAnimation;
    }
    // The volume is set again on each Update while the phone rings, so a changed setting takes
    // effect during the call.
    if (PhoneAux)
        if (engine::AudioSource* source = phoneSource_.get()) source->SetVolume(BehaviorTargets::EffectsVolume());
}

void Level105Behavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (name == "TalkPhone") {
        BehaviorTargets::SetActive(PhoneSound.get(), false);
        PhoneAux = false;
        canPlayAudio = false;
    } else {
        canPlayAudio = true;
    }
}

void Level105Behavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("PhoneSound", PhoneSound);
    r.Field("Piano", Piano);
    r.Field("Football", Football);
    r.Field("Pranko", Pranko);
    r.Field("PhoneAux", PhoneAux);
    r.Field("oneTime", oneTime);
    r.Field("canPlayAudio", canPlayAudio);
}

}  // namespace zdr
