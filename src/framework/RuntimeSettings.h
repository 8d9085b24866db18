#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace QV {

// The framework's build settings. They start from the framework's defaults
// and take the values of the content file "Settings/RuntimeSettings", where
// each settings kind is a section named by its type name.
struct RuntimeSettings {
    static constexpr const char* kResource = "Settings/RuntimeSettings";
    static constexpr const char* kGeneralType = "QV.ContentManagement.Generated.Runtime.RuntimeSettings";
    static constexpr const char* kPlatformType = "QV.ContentManagement.Runtime.RuntimeSettingsAndroid";

    std::string ShortProjectName;
    bool UseMoregames = false;
    int32_t MainObbFileVersion = -1;
    int32_t PatchObbFileVersion = -1;
    bool UseGooglePlayServices = false;
    bool UseCloudSave = false;
    std::string PublisherPublicKey;
    std::string MoregamesPlatform;
    // The folder the more-games page takes its icons from (empty: none).
    std::string ContentProviderAuthority;

    // Read once from the content file (the defaults when it is missing).
    static RuntimeSettings& Current();
    // The defaults overwritten by `yaml`; what is wrong goes to `problems` with file and line, the rest is kept.
    static RuntimeSettings Parse(const std::string& yaml, const std::string& file, std::vector<std::string>& problems);
    static void Reset();  // read the file again at the next Current() (tests)
};

}  // namespace QV
