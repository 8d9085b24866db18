#pragma once
#include "game/items/TrickItem.h"

namespace zdr {

// A television: its picture loops while on, and the spoiled picture
// loops once Pranko has tampered with it, until it is repaired.
class Television : public TrickItem {
public:
    engine::Ref<engine::GameObject> TVBad;
    engine::Ref<engine::GameObject> TVOn;

    void Start() override;
    void OnUseAnimationCompleted() override;
    void Fix() override;
    void Reflect(engine::Reflector& r) override;

private:
    void Show(bool bad);
};

}  // namespace zdr
