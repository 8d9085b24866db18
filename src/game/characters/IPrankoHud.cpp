/*
 * Stores whatever component was set last and checks for the interface only when Current is called,
 * which gives null if the cast fails.
 */
#include "game/characters/IPrankoHud.h"

#include "engine/core/ClassState.h"
#include "engine/core/Component.h"

namespace zdr {
namespace {

engine::Ref<engine::Component>& Registered() {
    static engine::Ref<engine::Component> hud;
    // Being static, this registers the reset a single time.
    static const bool reset = (engine::ClassState::Register([] { hud.reset(); }), true);
    (void)reset;
    return hud;
}

}  // namespace

IPrankoHud* IPrankoHud::Current() { return dynamic_cast<IPrankoHud*>(Registered().get()); }

void IPrankoHud::SetCurrent(engine::Component* hud) { Registered() = hud; }

}  // namespace zdr
