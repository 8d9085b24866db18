#include "Library.h"

#include <cstdlib>
#include <cstring>

namespace cfn {

Library& Library::Get() {
    static Library library;
    return library;
}

bool Library::SetBackendData(const char* key, const char* value) {
    const std::string k = Text(key);
    std::lock_guard lock(mutex);
    if (k == "dataFolder") dataFolder = Text(value);
    else if (k == "cloudFolder") cloudFolder = Text(value);
    else if (k == "threadedCallbacks") threadedCallbacks = Text(value) == "1";
    else if (k == "waitForAnswers") {
        thread.SetWaitForAnswers(Text(value) == "1");
    } else if (k == "contentList") contentList = Text(value);
    else if (k == "probePicture") probePicture = Text(value);
    else if (k.starts_with("contentRoot.") && k.size() > 12) contentRoots[k.substr(12)] = Text(value);
    else return false;
    return true;
}

std::string Library::DataFolder() {
    std::lock_guard lock(mutex);
    if (!dataFolder.empty()) return dataFolder;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/CoreFrameworkNative";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/CoreFrameworkNative";
    return {};
}

std::string Library::CloudFolder() {
    {
        std::lock_guard lock(mutex);
        if (!cloudFolder.empty()) return cloudFolder;
    }
    const std::string data = DataFolder();
    return data.empty() ? std::string() : data + "/cloud";
}

char* CopyString(const std::string& s) {
    char* out = static_cast<char*>(std::malloc(s.size() + 1));
    if (out) std::memcpy(out, s.c_str(), s.size() + 1);
    return out;
}

std::string Text(const char* s) { return s ? std::string(s) : std::string(); }

std::vector<std::string> Texts(const char* const* list, int64_t count) {
    std::vector<std::string> out;
    if (!list) return out;
    for (int64_t i = 0; i < count && list[i]; ++i) out.emplace_back(list[i]);
    return out;
}

}  // namespace cfn
