/*
 * Passes the platform and authority from the current runtime settings to the manager; with
 * UseMoregames off, initCompleted is dropped without being called.
 */
#include "framework/MoregamesManagerExtensions.h"

#include "framework/MoregamesManager.h"
#include "framework/RuntimeSettings.h"

namespace QV {

void MoregamesManagerExtensions::Init(MoregamesManager& manager, std::function<void()> initCompleted) {
    const RuntimeSettings& s = RuntimeSettings::Current();
    if (!s.UseMoregames) return;
    manager.Init(s.MoregamesPlatform, s.ContentProviderAuthority, std::move(initCompleted));
}

}  // namespace QV
