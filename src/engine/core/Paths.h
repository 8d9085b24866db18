#pragma once
#include <string>

namespace engine {

// Every folder the program uses, from XDG defaults unless a flag overrides it.
class Paths {
public:
    // The program names itself (its data and state folders, `<app>.log`)
    // and says where its shipped and generated content lie by default.
    static void Init(const std::string& appName, const std::string& defaultContent = "content",
                     const std::string& defaultGenerated = "generated");
    static const std::string& content();      // shipped content (source tree or install)
    static const std::string& generated();    // art and sound made by the build
    static const std::string& userData();     // $XDG_DATA_HOME/<app>
    static const std::string& prefsFile();    // userData/prefs.json unless --prefs
    static const std::string& logFile();      // $XDG_STATE_HOME/<app>/<app>.log
    static const std::string& crashDir();     // "crashes" next to the log file
    // Where screenshots go: the XDG pictures folder (user-dirs.dirs, else
    // ~/Pictures), or "screenshots" in a --user-dir.
    static std::string screenshotDir();
    static void SetContent(std::string p);
    static void SetGenerated(std::string p);
    static void SetPrefsFile(std::string p);
    static void SetUserData(std::string p);
    static void SetLogFile(std::string p);
    // Forgets every override and the app name (tests).
    static void Reset();
    // Creates the folder and its parents; false when it cannot.
    static bool EnsureDir(const std::string& dir);
};

}  // namespace engine
