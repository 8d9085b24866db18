/*
 * Holds the one registered referee as a component reference and hands it out as an IGameInfo.
 */
#include "game/core/IGameInfo.h"

#include "engine/core/ClassState.h"
#include "engine/core/Component.h"

namespace zdr {
namespace {

engine::Ref<engine::Component>& Registered() {
    static engine::Ref<engine::Component> referee;
    static const bool reset = (engine::ClassState::Register([] { referee.reset(); }), true);
    (void)reset;
    return referee;
}

}  // namespace

// Null when nothing is registered, and also when the registered component does not implement
// IGameInfo.
IGameInfo* IGameInfo::Current() { return dynamic_cast<IGameInfo*>(Registered().get()); }

void IGameInfo::SetCurrent(engine::Component* referee) { Registered() = referee; }

}  // namespace zdr
