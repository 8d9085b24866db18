#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace QV::ContentManagement::AssetBundles {

// One bundle of the content list: its assets (with a GUID each) and the bundles it needs first.
struct BundleManifest {
    std::string BundleName;
    std::string ManifestPath;  // only when made from a file and its CRC
    uint32_t CRC = 0;
    std::vector<std::string> Assets;
    std::vector<std::string> Guids;
    std::vector<std::string> Dependencies;

    BundleManifest() = default;
    BundleManifest(std::string manifestPath, uint32_t crc) : ManifestPath(std::move(manifestPath)), CRC(crc) {}
};

}  // namespace QV::ContentManagement::AssetBundles
