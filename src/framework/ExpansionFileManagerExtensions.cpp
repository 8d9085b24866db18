/*
 * Hands the content paths to the platform library as named settings, then initialises the given
 * manager from the runtime settings. The paths go first so that the library has them before its
 * init call.
 */
#include "framework/ExpansionFileManagerExtensions.h"

#include <string>

#include "engine/core/Paths.h"
#include "framework/ExpansionFileManager.h"
#include "framework/NativeLibrary.h"
#include "framework/RuntimeSettings.h"

namespace QV {

void ExpansionFileManagerExtensions::Init(ExpansionFileManager& manager) {
    // When the entry is missing only the paths are skipped; the manager is initialised all the
    // same.
    if (auto set = NativeLibrary::Entry<void (*)(const char*, const char*)>("StoreManager_setBackendData")) {
        const std::string generated = engine::Paths::generated();
        set("contentList", (generated + "/" + kContentList).c_str());
        set("contentRoot.content", engine::Paths::content().c_str());
        set("contentRoot.generated", generated.c_str());
        set("probePicture", (std::string("generated/") + kProbePicture).c_str());
    }
    const RuntimeSettings& s = RuntimeSettings::Current();
    manager.Init(s.MainObbFileVersion, s.PatchObbFileVersion, s.UseGooglePlayServices, s.PublisherPublicKey);
}

}  // namespace QV
