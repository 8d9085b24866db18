#pragma once
#include <string>
#include <vector>

namespace QV::ContentManagement::AssetBundles {

class BundleContent;

// Puts the built bundles (zip archives) where the game reads its content:
// each checked against the CRC-32 its list gives, then mounted at the folder
// its assets stand in.
class AssetBundleManager {
public:
    // The bundles of `list` found in `folder`; those refused go to `refused` by name. The count mounted.
    static int MountBundles(const BundleContent& list, const std::string& folder, std::vector<std::string>& refused);
    // The base game's bundles under the streaming-assets folder.
    static int MountBaseGame(std::vector<std::string>& refused);
};

}  // namespace QV::ContentManagement::AssetBundles
