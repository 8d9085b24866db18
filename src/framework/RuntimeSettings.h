#pragma once
#include <cstdint>
#include <string>

namespace QV {

// The framework's build settings as this desktop build has them.
struct RuntimeSettings {
    bool UseMoregames = false;  // no page of other games before the menu
    int32_t MainObbFileVersion = 21;
    int32_t PatchObbFileVersion = -1;
    bool UseGooglePlayServices = true;
    std::string PublisherPublicKey;
    std::string MoregamesPlatform = "desktop";
    // The folder the more-games page takes its icons from (empty: none).
    std::string ContentProviderAuthority;

    static RuntimeSettings& Current();
};

}  // namespace QV
