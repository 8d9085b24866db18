#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace zdr {

class Item;
class Pawn;

// The phone and the piano (on Grumbold): Pranko's call from his mobile sets
// the house phone ringing until Grumbold answers it, and once the football
// has got him, he sits at the piano for the long piece.
class Level105Behavior : public ActorBehavior {
public:
    engine::Ref<engine::GameObject> PhoneSound;
    engine::Ref<Item> Piano;
    engine::Ref<Item> Football;
    engine::Ref<Pawn> Pranko;
    bool PhoneAux = false;
    bool oneTime = false;
    bool canPlayAudio = true;
    std::shared_ptr<std::vector<AnimationState>> NewPianoAnimation;

    void Update() override;
    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;

private:
    // The ringing's source, kept weak: the phone may go with its scene object.
    engine::Ref<engine::AudioSource> phoneSource_;
};

}  // namespace zdr
