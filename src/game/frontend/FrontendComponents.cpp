#include "game/frontend/FrontendComponents.h"

#include "engine/core/ClassState.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/LocalizationManager.h"

namespace zdr {

void RegisterFrontendComponents() {
    static const bool once = (engine::ClassState::Register(&LocalizationManager::ResetClassState), true);
    (void)once;
    engine::TypeRegistry::Register<LocalizationManager>("LocalizationManager");
}

}  // namespace zdr
