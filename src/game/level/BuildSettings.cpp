/*
 * Turns a small text resource into class-wide settings: the edition and the split flags. The first
 * call to `Instance()` builds the shared object, whose constructor loads the text and hands it to
 * `Parse`; after that the static fields are the result and the object merely marks that loading
 * was done. Lines are found by position and then checked against the expected key, so their order
 * in the file matters. A missing resource or a faulty line is logged and leaves the defaults in
 * force.
 */
#include "game/level/BuildSettings.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace zdr {
namespace {

// Stripping "\r" as well lets text with Windows line ends parse like any other. A blank string
// gives an empty view.
std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// The views point into `text`, which must outlive them. Blank lines keep their place, so later
// indices do not shift, while a final newline adds no extra entry: "a\n\nb\n" gives "a", "" and
// "b".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        out.push_back(Trim(text.substr(0, nl)));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return out;
}

bool ParseInt(std::string_view s, int& out) {
    s = Trim(s);
    // `std::from_chars` does not accept a leading plus, so it is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up. "2x" stores 2 in `out` but returns false, so `out` counts
    // only on true.
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// The value of line `index` when it reads "<key>><integer>"; logs the fault otherwise.
bool ReadLine(const std::vector<std::string_view>& lines, std::size_t index, std::string_view key,
              const std::string& file, int& value) {
    const auto where = [&] { return file + ":" + std::to_string(index + 1) + ": "; };
    if (index >= lines.size() || lines[index].empty()) {
        engine::Log::Error(where(), "Error with the build settings file!");
        return false;
    }
    const std::string_view line = lines[index];
    const auto sep = line.find('>');
    // Exactly one ">" is allowed and the key must match to the letter. "PC_SPLIT> 1" passes
    // because the number is trimmed, but "PC_SPLIT >1" fails because the blank stays in the key.
    if (sep == std::string_view::npos || line.find('>', sep + 1) != std::string_view::npos ||
        line.substr(0, sep) != key || !ParseInt(line.substr(sep + 1), value)) {
        engine::Log::Error(where(), "BuildSettings file is currupted");
        return false;
    }
    return true;
}

void ReadFlag(const std::vector<std::string_view>& lines, std::size_t index, const char* key,
              const std::string& file, bool& flag) {
    int v = 0;
    if (!ReadLine(lines, index, key, file, v)) return;
    if (v == 0 || v == 1) {
        flag = v == 1;
    } else {
        engine::Log::Error(file, ":", index + 1, ": BuildSettings file: ", key,
                           " key doesn't have a valid build number");
    }
}

}  // namespace

std::unique_ptr<BuildSettings>& BuildSettings::Shared() {
    // A local static is built on first use, so it works even when called during the start-up of
    // other statics.
    static std::unique_ptr<BuildSettings> shared;
    return shared;
}

BuildSettings& BuildSettings::Instance() {
    auto& shared = Shared();
    if (!shared) shared.reset(new BuildSettings());
    return *shared;
}

BuildSettings::BuildSettings() {
    auto file = engine::Resources::LoadText(kResourcePath);
    if (!file) {
        engine::Log::Error("BuildSettings file doesn't exist!");
        // The instance still comes into being, so the load is not tried again until `Reset()`.
        return;
    }
    Parse(file->text(), file->path());
}

AppName BuildSettings::GetCurrentAppName() {
    // Called for its side effect: the file must have been read before the static field is
    // returned.
    Instance();
    return CurrentAppName;
}

bool BuildSettings::IsStandaloneSplited() {
    Instance();
    return AndroidSplit;
}

void BuildSettings::Parse(std::string_view text, const std::string& file) {
    const auto lines = Lines(text);
    int build = 0;
    if (ReadLine(lines, 0, "BUILD_NUM", file, build)) {
        if (build == 1) {
            CurrentAppName = AppName::ZDR1;
        } else if (build == 2) {
            CurrentAppName = AppName::ZDR2;
        } else {
            engine::Log::Error(file, ":1: BuildSettings file: BUILD_NUM key doesn't have a valid build number");
        }
    }
    // Runs whatever became of the first line, so a bad build number does not cost the flags.
    ReadFlag(lines, 1, "PC_SPLIT", file, PCSplit);
    ReadFlag(lines, 2, "MAC_SPLIT", file, MACSplit);
    ReadFlag(lines, 3, "LINUX_SPLIT", file, LinuxSplit);
}

void BuildSettings::Reset() {
    Shared().reset();
    CurrentAppName = AppName::ZDR1;
    PCSplit = MACSplit = LinuxSplit = false;
    AndroidSplit = true;
}

}  // namespace zdr
