#pragma once
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;
class SearchItem;

// The pier's launch pad and Fifi's harpoon: once the pad is tricked the
// harpoon shows its primed look in front of the fence; Fifi's shot hides
// it, Grumbold's fright brings it back tricked, and his repair resets it.
class Level206Behavior : public ActorBehavior {
public:
    engine::Ref<Item> LaunchPad;
    engine::Ref<SearchItem> FifiHarpoon;
    bool OneTime = false;
    bool FifiTricked = false;
    bool FifiTricked1 = false;
    bool FixLaunchPad = false;
    bool FixLaunchPad1 = false;

    void Update() override;
    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
