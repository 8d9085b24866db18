#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/ContentManagement/BundleManifest.h"
#include "framework/ContentManagement/DLC.h"

namespace QV::ContentManagement::AssetBundles {

// The content list "/AssetBundles/BundleContent.json": which bundles there
// are, which package each belongs to, their assets, GUIDs and dependencies.
class BundleContent {
public:
    static constexpr const char* kPath = "/AssetBundles/BundleContent.json";
    // Refused before it is parsed: no content list comes near these.
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
    static constexpr int kMaxDepth = 8;

    // nullopt, with what is wrong in `error`, for a list the content layer cannot trust.
    static std::optional<BundleContent> Parse(const std::string& text, std::string& error);
    // The streaming-assets folder's list, read once; nullopt (logged) when it is missing or refused.
    static const BundleContent* Instance();

    const std::vector<std::string>& GetAllBundles() const { return bundles; }
    std::optional<std::string> GuidToAssetPath(const std::string& guid) const;
    std::optional<std::string> GetBundleForAsset(const std::string& path) const;
    const BundleManifest* GetManifest(const std::string& bundle) const;
    const std::vector<std::string>* GetBundlesForDLC(DLC dlc) const;
    DLC GetDLCForBundle(const std::string& bundle) const;

private:
    std::vector<std::string> bundles;
    std::map<std::string, std::string> guidToPathMapping;
    std::map<std::string, std::string> assetToBundleMapping;
    std::map<DLC, std::vector<std::string>> dlcToBundleMapping;
    std::map<std::string, DLC> bundleToDlcMapping;
    std::map<std::string, BundleManifest> manifests;
};

}  // namespace QV::ContentManagement::AssetBundles
