#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "common/AppName.h"

namespace zdr {

// Which edition this build is, from the text resource "BuildSettings/BuildSettings".
// Class-wide state only; the shared instance reads the file when it is first made.
class BuildSettings {
public:
    static constexpr const char* kResourcePath = "BuildSettings/BuildSettings";

    static inline AppName CurrentAppName = AppName::ZDR1;
    static inline bool PCSplit = false;
    static inline bool MACSplit = false;
    static inline bool LinuxSplit = false;
    static inline bool AndroidSplit = true;  // no line of the file sets it

    static BuildSettings& Instance();
    static AppName GetCurrentAppName();
    static bool IsStandaloneSplited();

    // Reads the four lines of a build-settings text; `file` names it in messages.
    // A faulty line is logged and leaves its value; the next line is still read.
    static void Parse(std::string_view text, const std::string& file);
    // Back to the initial values; the next Instance() reads the file again.
    static void Reset();

private:
    BuildSettings();
    static std::unique_ptr<BuildSettings>& Shared();
};

}  // namespace zdr
