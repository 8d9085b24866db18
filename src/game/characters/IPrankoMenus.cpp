/*
 * Keeps one component as the menus. A component without the interface can be set, but Current then
 * answers null, just as with none.
 */
#include "game/characters/IPrankoMenus.h"

#include "engine/core/ClassState.h"
#include "engine/core/Component.h"

namespace zdr {
namespace {

engine::Ref<engine::Component>& Registered() {
    static engine::Ref<engine::Component> menus;
    // Later calls skip this initialiser, so the reset is registered once.
    static const bool reset = (engine::ClassState::Register([] { menus.reset(); }), true);
    (void)reset;
    return menus;
}

}  // namespace

IPrankoMenus* IPrankoMenus::Current() { return dynamic_cast<IPrankoMenus*>(Registered().get()); }

void IPrankoMenus::SetCurrent(engine::Component* menus) { Registered() = menus; }

}  // namespace zdr
