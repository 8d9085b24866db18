/*
 * Starts one of the two editions by name or by bundle id. The name is turned into an id, the id
 * into an edition number, and a check decides whether that edition can run from this build. If it
 * can, a relaunch is requested and the session quits; otherwise the project page opens, or a
 * warning is logged when there is no page.
 */
#include "game/frontend/AppLauncher.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AppRelaunch.h"
#include "engine/platform/ProjectLinks.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/BuildScenes.h"

namespace zdr {
namespace {

// Returns 0 for an id it does not know, which the caller treats as an edition that is not there.
int EditionOf(const std::string& bundleId) {
    if (bundleId == AppLauncher::ZDR1_APP_ID_ANDROID) return 1;
    if (bundleId == AppLauncher::ZDR2_APP_ID_ANDROID) return 2;
    return 0;
}

bool BuildHolds(int edition) {
    std::vector<engine::SceneIssue> errors;
    return engine::BuildScenes::Load(errors).Find(edition) != nullptr;
}

}  // namespace

AppLauncher& AppLauncher::Instance() {
    static AppLauncher launcher;
    return launcher;
}

std::string AppLauncher::GetAppBundleId(AppName app) {
    switch (app) {
    case AppName::ZDR1: return ZDR1_APP_ID_ANDROID;
    case AppName::ZDR2: return ZDR2_APP_ID_ANDROID;
    }
    // An app outside the cases gives an empty id, and AndroidAppLaunch returns at once on that.
    return {};
}

void AppLauncher::LauchApplication(AppName app) {
    const std::string id = GetAppBundleId(app);
    AndroidAppLaunch(id, id);
}

void AppLauncher::AndroidAppLaunch(const std::string& bundleId, const std::string& bundleToPlayStore) {
    if (bundleId.empty() || bundleToPlayStore.empty()) return;
    const int edition = EditionOf(bundleId);
    const bool there = edition > 0 && (editionCheck_ ? editionCheck_(edition) : BuildHolds(edition));
    if (there) {
        engine::Log::Info("starting edition ", edition, " in this one's place");
        // The request comes before Quit, because quitting is what ends this session.
        engine::AppRelaunch::Request(engine::AppRelaunch::ArgumentsFor(edition));
        engine::SceneManager::Quit();
        return;
    }
    const std::string page = engine::ProjectLinks::Resolve(PlayStorePrefix);
    if (page.empty()) {
        engine::Log::Warning("edition ", bundleToPlayStore, " is not part of this build, and it has no project page");
        return;
    }
    engine::UrlOpener::Open(page);
}

}  // namespace zdr
