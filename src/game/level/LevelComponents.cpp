#include "game/level/LevelComponents.h"

#include "engine/core/ClassState.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/BuildSettings.h"
#include "game/level/Level.h"

namespace zdr {

// The level wakes before everything else: it loads the string table and
// places the zones that other components read.
constexpr int kLevelOrder = -100;

void RegisterLevelComponents() {
    static const bool once = [] {
        engine::ClassState::Register(&Level::ResetClassState);
        engine::ClassState::Register(&BuildSettings::Reset);
        return true;
    }();
    (void)once;
    engine::TypeRegistry::Register<Level>("Level", kLevelOrder);
}

}  // namespace zdr
