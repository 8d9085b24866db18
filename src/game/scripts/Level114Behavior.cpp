/*
 * Counts the TakeInventory animations during which the gramophone is Grumbold's action item, and
 * switches one of two sound objects on and off by that count. SetVolumes brings the sources to the
 * effects volume at Start, and from Update whenever both are there.
 */
#include "game/scripts/Level114Behavior.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"

namespace zdr {

void Level114Behavior::SetVolumes() {
    const float volume = BehaviorTargets::EffectsVolume();
    for (engine::GameObject* sound : {GramaphoneNormalSound.get(), GramaphoneScratchSound.get()})
        if (engine::AudioSource* source = BehaviorTargets::SoundOf(sound)) source->SetVolume(volume);
}

void Level114Behavior::Start() { SetVolumes(); }

void Level114Behavior::Update() {
    if (BehaviorTargets::SoundOf(GramaphoneNormalSound.get()) && BehaviorTargets::SoundOf(GramaphoneScratchSound.get()))
        SetVolumes();
}

void Level114Behavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (name != "TakeInventory" || !Gramaphone || BehaviorTargets::GrumboldActionItem() != Gramaphone.get()) return;
    // The first take finds -1 and just moves the count to 0; the second finds 0 and starts the
    // sound; the third finds 1, stops it and returns to -1, ready for another round.
    const int before = count++;
    if (before == 0) {
        // The choice is kept, so a trick made while the sound runs does not change which one the
        // third take stops.
        playing_ = Gramaphone->Tricked ? GramaphoneScratchSound : GramaphoneNormalSound;
        BehaviorTargets::SetActive(playing_.get(), true);
    } else if (before == 1) {
        count = -1;
        BehaviorTargets::SetActive(playing_.get(), false);
        playing_ = nullptr;
    }
}

void Level114Behavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Gramaphone", Gramaphone);
    r.Field("GramaphoneNormalSound", GramaphoneNormalSound);
    r.Field("GramaphoneScratchSound", GramaphoneScratchSound);
    r.Field("count", count);
}

}  // namespace zdr
