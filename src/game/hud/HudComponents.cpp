/*
 * Ties component classes to the names they are registered under, and hands MusicPlayer's reset to
 * ClassState.
 */
#include "game/hud/HudComponents.h"

#include "engine/core/ClassState.h"
#include "engine/core/TypeRegistry.h"
#include "game/hud/AudioController.h"
#include "game/hud/CameraMover.h"
#include "game/hud/HUD.h"
#include "game/hud/HUDProgressBar.h"
#include "game/hud/Mobile_EventListeners.h"
#include "game/hud/MouseCursor.h"
#include "game/hud/MusicPlayer.h"
#include "game/hud/ProgressBar.h"
#include "game/hud/ProgressBarTrick.h"

namespace zdr {

void RegisterHudComponents() {
    // The static initialiser runs on the first call only, so calling this function again does not
    // add the reset twice. The type registrations below are repeated on each call.
    static const bool once = [] {
        engine::ClassState::Register(&MusicPlayer::ResetClassState);
        return true;
    }();
    (void)once;
    // The names are separate strings: renaming a class does not change the name it is registered
    // under.
    engine::TypeRegistry::Register<CameraMover>("CameraMover");
    engine::TypeRegistry::Register<HUD>("HUD");
    engine::TypeRegistry::Register<MouseCursor>("MouseCursor");
    engine::TypeRegistry::Register<MusicPlayer>("MusicPlayer");
    engine::TypeRegistry::Register<AudioController>("AudioController");
    engine::TypeRegistry::Register<Mobile_EventListeners>("Mobile_EventListeners");
    engine::TypeRegistry::Register<ProgressBar>("ProgressBar");
    engine::TypeRegistry::Register<ProgressBarTrick>("ProgressBarTrick");
    engine::TypeRegistry::Register<HUDProgressBar>("HUDProgressBar");
}

}  // namespace zdr
