/*
 * Keeps the one registered HUD component in a function-local static and hands it out as the item
 * HUD interface.
 */
#include "game/world/IItemHud.h"

#include "engine/core/ClassState.h"
#include "engine/core/Component.h"

namespace zdr {
namespace {

engine::Ref<engine::Component>& Registered() {
    static engine::Ref<engine::Component> hud;
    // Initialised on the first call only, so the reset callback is registered once.
    static const bool reset = (engine::ClassState::Register([] { hud.reset(); }), true);
    (void)reset;
    return hud;
}

}  // namespace

// Null when no component is registered or when it does not implement IItemHud.
IItemHud* IItemHud::Current() { return dynamic_cast<IItemHud*>(Registered().get()); }

void IItemHud::SetCurrent(engine::Component* hud) { Registered() = hud; }

}  // namespace zdr
