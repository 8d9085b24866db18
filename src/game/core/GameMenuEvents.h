#pragma once
#include "engine/core/Event.h"

namespace zdr {

// The in-game menu opens and closes: what is drawn over the house (the
// progress bars' face overlays) hides under it. The menus raise these.
struct GameMenuEvents {
    static inline engine::Event<> OnGameMenuEnter;
    static inline engine::Event<> OnGameMenuExit;
    static inline bool MenuOpen = false;
};

}  // namespace zdr
