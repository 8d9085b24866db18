#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace zdr {

// Reacts to the program losing and regaining the player: the window's focus,
// the platform pausing the program, a phone call. Away, the sound is muted
// and a level stops; back, the sound returns and the level goes on.
class Mobile_EventListeners : public engine::Component {
public:
    bool Ingame = false;  // a level scene (not the menu)
    engine::Ref<engine::GameObject> menu;
    engine::Ref<engine::GameObject> jc;

    void OnApplicationPause(bool pauseStatus);
    void OnApplicationFocus(bool hasFocus);
    // "1": a call began; "0": it ended; other texts are ignored.
    void OnCallStateChange(const std::string& state);
    void BM_OnMenuMobileFocus(bool IsFocus);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

private:
    engine::Event<bool>::Id focusSubscription_ = 0;
    bool pausedByUs_ = false;
    float scaleBefore_ = 1;
};

}  // namespace zdr
