/*
 * Supplies the fixed names and folders of the base game and turns asset paths into resource paths.
 * The lookups by package share one guard, which throws for other values before a name is returned.
 */
#include "framework/ContentManagement/DLCUtil.h"

#include <stdexcept>

#include "engine/core/Paths.h"

namespace QV::ContentManagement {
namespace {

void OnlyBaseGame(DLC dlc) {
    if (dlc != DLC::BASE_GAME) throw std::invalid_argument("no package " + std::to_string(static_cast<int32_t>(dlc)));
}

}  // namespace

std::vector<DLC> DLCUtil::DLCs(bool includeBaseGame) {
    return includeBaseGame ? std::vector<DLC>{DLC::BASE_GAME} : std::vector<DLC>{};
}

std::string DLCUtil::DLCName(DLC dlc) {
    OnlyBaseGame(dlc);
    return "BaseGame";
}

std::string DLCUtil::DLCDisplayName(DLC dlc) {
    OnlyBaseGame(dlc);
    return "Base Game";
}

std::string DLCUtil::DLCBundlePrefix(DLC dlc) {
    OnlyBaseGame(dlc);
    return "basegame_";
}

std::string DLCUtil::DLCAssetPath(DLC dlc) {
    OnlyBaseGame(dlc);
    return "Assets";
}

std::string DLCUtil::AssetToResourcePath(const std::string& assetPath) {
    std::string out = assetPath;
    // At most one extension comes off, and a path that is nothing but the extension stays whole.
    for (const std::string ext : {".prefab", ".asset"})
        if (out.size() > ext.size() && out.ends_with(ext)) {
            out.resize(out.size() - ext.size());
            break;
        }
    for (DLC dlc : DLCs(true)) {
        const std::string prefix = DLCResourcePath(dlc) + "/";
        // The search resumes where text was erased, since what closes up there can match again.
        // "Assets/Resource/UI/Menu.prefab" ends as "UI/Menu".
        for (std::size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at)) out.erase(at, prefix.size());
    }
    return out;
}

std::string DLCUtil::StreamingAssetsPath() { return engine::Paths::generated(); }

}  // namespace QV::ContentManagement
