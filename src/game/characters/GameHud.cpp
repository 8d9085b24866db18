/*
 * Keeps the current HUD in one function-local reference that SetCurrent() fills and Current()
 * reads; its first use also registers a reset with ClassState.
 */
#include "game/characters/GameHud.h"

#include "engine/core/ClassState.h"

namespace zdr {
namespace {
engine::Ref<GameHud>& Slot() {
    static engine::Ref<GameHud> hud;
    static const bool once = [] {
        engine::ClassState::Register([] { hud.reset(); });
        return true;
    }();
    (void)once;
    return hud;
}
}  // namespace

GameHud* GameHud::Current() { return Slot().get(); }

void GameHud::SetCurrent(GameHud* hud) { Slot() = hud; }

}  // namespace zdr
