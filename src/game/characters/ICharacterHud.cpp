/*
 * Holds the HUD as a component and casts it on each request, so Current gives null when none is
 * set or it lacks this interface.
 */
#include "game/characters/ICharacterHud.h"

#include "engine/core/ClassState.h"
#include "engine/core/Component.h"

namespace zdr {
namespace {

engine::Ref<engine::Component>& Registered() {
    static engine::Ref<engine::Component> hud;
    // The static initialiser registers the reset once, on first use.
    static const bool reset = (engine::ClassState::Register([] { hud.reset(); }), true);
    (void)reset;
    return hud;
}

}  // namespace

ICharacterHud* ICharacterHud::Current() { return dynamic_cast<ICharacterHud*>(Registered().get()); }

void ICharacterHud::SetCurrent(engine::Component* hud) { Registered() = hud; }

}  // namespace zdr
