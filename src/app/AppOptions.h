#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// What the command line asked for.
struct AppOptions {
    int edition = 1;
    std::string scene;  // empty: the edition's first scene
    bool headless = false;
    std::optional<double> seconds;
    std::optional<long> frames;
    std::string script;
    std::string record;  // write the session's taps and keys as a script
    std::optional<uint64_t> seed;
    std::string screenshot;
    std::string prefs;
    std::string dataDir;  // the game's data (content/ and generated/) instead of the found one
    std::string userDir;  // saves, preferences, logs and screenshots in one folder (portable)
    std::string content;
    std::string report;  // "-" is stdout
    std::string dump;    // "-" is stdout
    bool checkData = false;
    int width = 800;
    int height = 600;
    bool windowGiven = false;  // --window: the stored window size does not apply
    bool fullscreen = false;
    std::string logLevel = "info";

    // A headless run touches none of the player's own files unless a flag names them.
    bool keepsPlayerFiles() const { return !headless || !prefs.empty() || !userDir.empty(); }
};

}  // namespace app
