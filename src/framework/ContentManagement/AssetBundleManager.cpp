/*
 * Walks the content list, checks each bundle's zip file against its listed CRC-32 and mounts those
 * that agree. A bundle that fails the check or the mount goes into the caller's refused list and
 * the walk goes on, so one bad archive does not stop the others.
 */
#include "framework/ContentManagement/AssetBundleManager.h"

#include <zlib.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/Vfs.h"
#include "framework/ContentManagement/BundleContent.h"
#include "framework/ContentManagement/DLCUtil.h"

namespace QV::ContentManagement::AssetBundles {
namespace {

// Reads in 64 KiB pieces, so a large bundle is not held in memory whole. The last read is usually
// short and sets the stream's fail bit, so the byte count decides what is hashed and only bad()
// counts as a read error.
bool FileCrc(const std::string& file, uint32_t& crc) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    uLong c = crc32(0L, Z_NULL, 0);
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (in.gcount() > 0) c = crc32(c, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(in.gcount()));
    }
    crc = static_cast<uint32_t>(c);
    return !in.bad();
}

}  // namespace

int AssetBundleManager::MountBundles(const BundleContent& list, const std::string& folder,
                                     std::vector<std::string>& refused) {
    int mounted = 0;
    for (const std::string& name : list.GetAllBundles()) {
        const BundleManifest* m = list.GetManifest(name);
        // Without assets there is no folder to mount at; such a bundle is passed over, neither
        // counted nor refused.
        if (!m || m->Assets.empty()) continue;
        const std::string file = folder + "/" + name + ".zip";
        uint32_t crc = 0;
        if (!FileCrc(file, crc) || crc != m->CRC) {
            // A bundle that is not the one built is not read at all.
            engine::Log::Error("bundle ", name, " refused: ", file,
                               crc == 0 ? " cannot be read" : " does not match its checksum");
            refused.push_back(name);
            continue;
        }
        // Only the first asset is looked at: "Assets/UI/a.png" gives the mount point "Assets".
        const std::string& first = m->Assets.front();
        // A top folder's bundle stands in that folder; the loose files' bundle at the top.
        const std::size_t slash = first.find('/');
        const std::string mountPoint = slash == std::string::npos ? std::string() : first.substr(0, slash);
        if (engine::Vfs::Mount(file, false, mountPoint)) ++mounted;
        else refused.push_back(name);
    }
    return mounted;
}

int AssetBundleManager::MountBaseGame(std::vector<std::string>& refused) {
    const BundleContent* list = BundleContent::Instance();
    if (!list) return 0;
    return MountBundles(*list, DLCUtil::StreamingAssetsPath() + "/AssetBundles/" + DLCUtil::DLCName(DLC::BASE_GAME),
                        refused);
}

}  // namespace QV::ContentManagement::AssetBundles
