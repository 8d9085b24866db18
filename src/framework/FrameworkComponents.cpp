/*
 * Enters the framework's three component classes in the engine's type registry, each under its own
 * class name as text.
 */
#include "framework/FrameworkComponents.h"

#include "engine/core/TypeRegistry.h"
#include "framework/CoreFrameworkController.h"
#include "framework/DownloadObbExample.h"
#include "framework/FrameworkObject.h"

namespace QV {

void RegisterFrameworkComponents() {
    engine::TypeRegistry::Register<FrameworkObject>("FrameworkObject");
    engine::TypeRegistry::Register<CoreFrameworkController>("CoreFrameworkController");
    engine::TypeRegistry::Register<DownloadObbExample>("DownloadObbExample");
}

}  // namespace QV
