/*
 * Reads the build settings from YAML and holds one shared copy of them. The first Current() stores
 * the defaults, then loads the content file, runs it through Parse and logs what was wrong. Parse
 * goes section by section, and a bad entry costs only that entry, while text that is not valid
 * YAML leaves all defaults.
 */
#include "framework/RuntimeSettings.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/yaml/YamlGuard.h"

namespace QV {
namespace {

// A null pointer means "not read yet": Current() tests for it and Reset() brings it back.
std::unique_ptr<RuntimeSettings>& Held() {
    static std::unique_ptr<RuntimeSettings> held;
    return held;
}

// yaml-cpp throws when the text does not convert. The throw comes before the assignment, so `out`
// keeps its default.
template <class T> bool Read(const YAML::Node& v, T& out) {
    try {
        out = v.as<T>();
        return true;
    } catch (const YAML::Exception&) {
        return false;
    }
}

}  // namespace

RuntimeSettings RuntimeSettings::Parse(const std::string& yaml, const std::string& file,
                                       std::vector<std::string>& problems) {
    RuntimeSettings s;
    YAML::Node doc;
    engine::YamlGuard::Problem problem;
    if (!engine::YamlGuard::Load(yaml, doc, problem)) {
        problems.push_back(file + ":" + std::to_string(problem.line) + ": " + problem.message);
        return s;
    }
    if (!doc.IsMap()) {
        // An empty document is null and counts as no settings, without a complaint; a list or a
        // bare value is reported.
        if (!doc.IsNull()) problems.push_back(file + ":1: expected sections named by their settings type");
        return s;
    }
    auto at = [&file](const YAML::Node& n) { return file + ":" + std::to_string(n.Mark().line + 1) + ": "; };
    for (const auto& section : doc) {
        const std::string type = section.first.Scalar();
        if (type != kGeneralType && type != kPlatformType) {
            problems.push_back(at(section.first) + "no settings of type " + type);
            continue;
        }
        if (!section.second.IsMap()) {
            problems.push_back(at(section.first) + type + ": expected a map of settings");
            continue;
        }
        for (const auto& field : section.second) {
            const std::string name = field.first.Scalar();
            const YAML::Node& v = field.second;
            bool ok = true;
            // The section's type is part of each test, so a known name in the wrong section ends
            // as "no such setting".
            if (type == kGeneralType && name == "ShortProjectName") ok = Read(v, s.ShortProjectName);
            else if (type == kPlatformType && name == "UseMoregames") ok = Read(v, s.UseMoregames);
            else if (type == kPlatformType && name == "MainObbFileVersion") ok = Read(v, s.MainObbFileVersion);
            else if (type == kPlatformType && name == "PatchObbFileVersion") ok = Read(v, s.PatchObbFileVersion);
            else if (type == kPlatformType && name == "UseGooglePlayServices") ok = Read(v, s.UseGooglePlayServices);
            else if (type == kPlatformType && name == "UseCloudSave") ok = Read(v, s.UseCloudSave);
            else if (type == kPlatformType && name == "PublisherPublicKey") ok = Read(v, s.PublisherPublicKey);
            else if (type == kPlatformType && name == "MoregamesPlatform") ok = Read(v, s.MoregamesPlatform);
            else if (type == kPlatformType && name == "ContentProviderAuthority") ok = Read(v, s.ContentProviderAuthority);
            else {
                problems.push_back(at(field.first) + type + "." + name + ": no such setting");
                continue;
            }
            if (!ok) problems.push_back(at(v) + type + "." + name + ": a value of the wrong kind; the default stays");
        }
    }
    return s;
}

RuntimeSettings& RuntimeSettings::Current() {
    std::unique_ptr<RuntimeSettings>& held = Held();
    if (held) return *held;
    // Stored before the file is looked for: when it is missing, the defaults stay and later calls
    // do not look again until Reset().
    held = std::make_unique<RuntimeSettings>();
    if (engine::TextAssetPtr text = engine::Resources::LoadText(kResource)) {
        std::vector<std::string> problems;
        *held = Parse(text->text(), std::string(kResource) + ".yaml", problems);
        for (const std::string& p : problems) engine::Log::Warning(p);
    }
    return *held;
}

// Destroys the held object, so a reference from an earlier Current() must not be used after this.
void RuntimeSettings::Reset() { Held().reset(); }

}  // namespace QV
