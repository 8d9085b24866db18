#pragma once
#include <functional>
#include <string>

#include "common/AppName.h"

namespace zdr {

// Starts the other edition. Both editions are one program here: "installed"
// means the build lists the edition's scenes, and starting it means this
// session ends (saving as always) and the program starts over with
// `--edition N` in its place. Without it, its page on the project's site opens.
class AppLauncher {
public:
    static constexpr const char* PlayStorePrefix = "project:homepage";
    static constexpr const char* ZDR1_APP_ID_ANDROID = "pranko.house";
    static constexpr const char* ZDR2_APP_ID_ANDROID = "pranko.holiday";
    static constexpr const char* ZDR1_APP_ID_IOS = "1";
    static constexpr const char* ZDR2_APP_ID_IOS = "2";

    static AppLauncher& Instance();

    static std::string GetAppBundleId(AppName app);
    void LauchApplication(AppName app);
    void AndroidAppLaunch(const std::string& bundleId, const std::string& bundleToPlayStore);

    // Whether the build holds an edition (tests replace it; none restores the real one).
    using EditionCheck = std::function<bool(int edition)>;
    void SetEditionCheck(EditionCheck check) { editionCheck_ = std::move(check); }

private:
    EditionCheck editionCheck_;
};

}  // namespace zdr
