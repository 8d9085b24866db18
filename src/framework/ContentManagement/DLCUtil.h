#pragma once
#include <string>
#include <vector>

#include "framework/ContentManagement/DLC.h"

namespace QV::ContentManagement {

// Names, folders and paths of the content packages (this build: the base game).
class DLCUtil {
public:
    enum class DLCInstallationType : int32_t { ANY = 0, PREINSTALLED = 1, DOWNLOADED = 2 };

    static std::vector<DLC> DLCs(bool includeBaseGame);
    static bool IsBaseGame(DLC dlc) { return dlc == DLC::BASE_GAME; }
    // Any package but the base game is unknown to this build and throws.
    static std::string DLCName(DLC dlc);
    static std::string DLCDisplayName(DLC dlc);
    static std::string DLCBundlePrefix(DLC dlc);
    static std::string DLCAssetPath(DLC dlc);
    static std::string GetBundleName(DLC dlc, const std::string& bundle) { return DLCBundlePrefix(dlc) + bundle; }
    static std::string DLCResourcePath(DLC dlc) { return DLCAssetPath(dlc) + "/Resource"; }
    static std::string GetFullAssetPath(DLC dlc, const std::string& relativePath) {
        return DLCAssetPath(dlc) + "/" + relativePath;
    }
    static std::string ResourceToAssetPath(const std::string& resourcePath, DLC dlc) {
        return DLCResourcePath(dlc) + "/" + resourcePath;
    }
    // ".prefab" or ".asset" off the end only (a folder may hold those letters), then the packages' resource folders.
    static std::string AssetToResourcePath(const std::string& assetPath);
    // Where the shipped content lies (the generated folder on a desktop).
    static std::string StreamingAssetsPath();
};

}  // namespace QV::ContentManagement
