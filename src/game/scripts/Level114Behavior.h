#pragma once
#include "engine/core/Ref.h"
#include "game/core/ActorBehavior.h"

namespace engine {
class GameObject;
}

namespace zdr {

class Item;

// The gramophone (on Grumbold): of his three takes at it, the second puts
// the record on (scratching when Pranko has been at the needle) and the
// third takes it off again.
class Level114Behavior : public ActorBehavior {
public:
    engine::Ref<Item> Gramaphone;
    engine::Ref<engine::GameObject> GramaphoneNormalSound;
    engine::Ref<engine::GameObject> GramaphoneScratchSound;
    int count = -1;

    void Start() override;
    void Update() override;
    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;

private:
    void SetVolumes();
    // The sound the second take switched on, switched off by the third.
    engine::Ref<engine::GameObject> playing_;
};

}  // namespace zdr
